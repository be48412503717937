/*
 * Draws two charts from a finished balance report with cairo and returns each as the bytes of a
 * PNG. Both follow one path: an image surface is made, Begin paints the background and title, a
 * Frame fixes the data ranges, Axes draws the scales, and the data goes on top through the same
 * Frame. The drawing context is shared state, so colour, line width and font size stay as the last
 * helper left them. The context is dropped before Finish encodes the surface.
 */
#include "app/balance/BalancePlots.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "app/balance/BalanceReport.h"

namespace app {

namespace {

// Margins in pixels around the plot. On a 1000 by 600 picture they leave 890 by 490 for the data.
constexpr double LEFT = 80;
constexpr double RIGHT = 30;
constexpr double TOP = 50;
constexpr double BOTTOM = 60;
// Spacing of the points on the gold curves: a run of 600 seconds gives 61 points, both ends
// included.
constexpr double SAMPLE_SECONDS = 10;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// A plot area with its data ranges, mapping values to pixels.
struct Frame {
    // Both ranges start at zero and must end above it, since X and Y divide by these.
    double xMax;
    double yMax;

    // With xMax 10, the value 5 lands at 80 + 0.5 * 890 = 525.
    double X(double value) const { return LEFT + value / xMax * (BalancePlots::WIDTH - LEFT - RIGHT); }
    // Pixel rows grow downwards, so the value is taken off the bottom edge: 0 lands at 540 and
    // yMax at 50.
    double Y(double value) const {
        return BalancePlots::HEIGHT - BOTTOM - value / yMax * (BalancePlots::HEIGHT - TOP - BOTTOM);
    }
};

// A round step of about a fifth of `range`.
double TickStep(double range) {
    // The range must be above zero for the logarithm. A range of 12 gives 2.4 here and a magnitude
    // of 1, and the first factor that covers it makes the step 5.
    const double rough = range / 5;
    const double magnitude = std::pow(10, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (rough <= factor * magnitude) {
            return factor * magnitude;
        }
    }
    // Reached when the rough step lies above five magnitudes: a range of 35 gives 7, which goes up
    // to 10.
    return 10 * magnitude;
}

void Text(cairo_t* cr, double x, double y, const std::string& text, double alignX = 0) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_move_to(cr, x - extents.width * alignX, y);
    cairo_show_text(cr, text.c_str());
}

// %g drops trailing zeros, so 20 reads "20" and 2.5 reads "2.5"; from a million on it switches to
// the exponent form, "1e+06".
std::string Label(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

Context Begin(cairo_surface_t* surface, const std::string& title) {
    Context cr(cairo_create(surface), &cairo_destroy);
    // A new ARGB32 surface is transparent, so it is painted white before anything else is drawn.
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    cairo_select_font_face(cr.get(), "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_source_rgb(cr.get(), 0.1, 0.1, 0.1);
    cairo_set_font_size(cr.get(), 18);
    Text(cr.get(), BalancePlots::WIDTH / 2.0, 30, title, 0.5);
    // Left set for the axis labels and names that the callers draw next.
    cairo_set_font_size(cr.get(), 13);
    return cr;
}

// Both axes with their labels, and ticks on the y axis and, when `xTicks`, on the x axis.
void Axes(cairo_t* cr, const Frame& frame, const std::string& xLabel, const std::string& yLabel,
          bool xTicks) {
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_set_line_width(cr, 1);
    // One path makes both axes: down the y axis to the origin, then right along the x axis.
    cairo_move_to(cr, frame.X(0), frame.Y(frame.yMax));
    cairo_line_to(cr, frame.X(0), frame.Y(0));
    cairo_line_to(cr, frame.X(frame.xMax), frame.Y(0));
    cairo_stroke(cr);
    const double xStep = TickStep(frame.xMax);
    // The small allowance keeps the last tick when repeated adding of the step ends a hair above
    // the maximum. Without `xTicks` the loop ends before its first round.
    for (double x = 0; xTicks && x <= frame.xMax + 1e-9; x += xStep) {
        cairo_move_to(cr, frame.X(x), frame.Y(0));
        cairo_line_to(cr, frame.X(x), frame.Y(0) + 5);
        cairo_stroke(cr);
        Text(cr, frame.X(x), frame.Y(0) + 20, Label(x), 0.5);
    }
    const double yStep = TickStep(frame.yMax);
    for (double y = 0; y <= frame.yMax + 1e-9; y += yStep) {
        // Ticks on the y axis are light lines across the whole plot; the colour goes back to dark
        // for the label, and for the axis titles after the loop.
        cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
        cairo_move_to(cr, frame.X(0), frame.Y(y));
        cairo_line_to(cr, frame.X(frame.xMax), frame.Y(y));
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        Text(cr, frame.X(0) - 8, frame.Y(y) + 4, Label(y), 1);
    }
    Text(cr, frame.X(frame.xMax / 2), BalancePlots::HEIGHT - 15, xLabel, 0.5);
    cairo_save(cr);
    // Moving the origin before turning makes the text turn about the middle of the y axis and read
    // upwards. The save and restore keep the turn from reaching later drawing.
    cairo_translate(cr, 22, frame.Y(frame.yMax / 2));
    cairo_rotate(cr, -M_PI / 2);
    Text(cr, 0, 0, yLabel, 0.5);
    cairo_restore(cr);
}

std::string Png(cairo_surface_t* surface) {
    std::string bytes;
    // Cairo hands over the PNG in pieces, and each is added to the string. The lambda captures
    // nothing so that it can pass as a C callback; the string comes in through the closure
    // pointer.
    const auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface, append, &bytes) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot draw the balance plot");
    }
    return bytes;
}

// Drawing texts fills caches of cairo's and the font library's that live until the process ends;
// they are let go once a plot is done, so that a long-lived process (or a leak check) keeps nothing.
void ReleaseFontCaches() {
    cairo_debug_reset_static_data();
    FcFini();
}

// The PNG of a finished drawing, whose context is gone.
std::string Finish(cairo_surface_t* surface) {
    std::string png = Png(surface);
    ReleaseFontCaches();
    return png;
}

// The gold a run had earned in total by `time`.
double EarnedBy(const RunRecord& record, double time) {
    // Relies on the points being in time order, as it stops at the first later one. With 5 gold at
    // 10 s and 12 at 20 s, the answer is 0 at 9 s, 5 at 15 s and 12 at 20 s.
    double earned = 0;
    for (const RunRecord::GoldPoint& point : record.GoldEarned()) {
        if (point.time > time) {
            break;
        }
        earned = point.earned;
    }
    return earned;
}

}  // namespace

std::string BalancePlots::GoldPng(const BalanceReport& report) {
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, WIDTH, HEIGHT),
                          &cairo_surface_destroy);
    Context cr = Begin(surface.get(), "Gold earned, " + std::to_string(report.Runs().size()) +
                                          " runs (dots: purchase areas bought; bold: the median)");
    // Starting at 1 keeps the y range above zero when no run earned anything. The last point of a
    // run stands for its highest, as the points hold running totals.
    double most = 1;
    for (const BalanceRun& run : report.Runs()) {
        if (!run.record.GoldEarned().empty()) {
            most = std::max(most, static_cast<double>(run.record.GoldEarned().back().earned));
        }
    }
    // The x axis is in minutes while the records are in seconds, hence the divisions by 60 below.
    // The factor leaves 5 % of room above the highest curve.
    const Frame frame{report.Seconds() / 60, most * 1.05};
    Axes(cr.get(), frame, "simulated minutes", "gold earned", true);

    // All runs are read at the same moments, which lets the median be taken across them point by
    // point.
    std::vector<double> samples;
    for (double t = 0; t <= report.Seconds() + 1e-9; t += SAMPLE_SECONDS) {
        samples.push_back(t);
    }
    cairo_set_line_width(cr.get(), 1);
    for (const BalanceRun& run : report.Runs()) {
        // Partly transparent, so that places where many runs overlap show darker.
        cairo_set_source_rgba(cr.get(), 0.25, 0.45, 0.75, 0.45);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double x = frame.X(samples[i] / 60);
            const double y = frame.Y(EarnedBy(run.record, samples[i]));
            i == 0 ? cairo_move_to(cr.get(), x, y) : cairo_line_to(cr.get(), x, y);
        }
        cairo_stroke(cr.get());
        cairo_set_source_rgba(cr.get(), 0.85, 0.35, 0.1, 0.8);
        for (const RunRecord::Milestone& milestone : run.record.Milestones()) {
            if (milestone.kind == "area") {
                // The dot's height is the gold earned at the purchase itself, while the line joins
                // samples ten seconds apart, so a dot can sit slightly off its line.
                cairo_arc(cr.get(), frame.X(milestone.time / 60),
                          frame.Y(EarnedBy(run.record, milestone.time)), 3, 0, 2 * M_PI);
                cairo_fill(cr.get());
            }
        }
    }
    cairo_set_source_rgb(cr.get(), 0.05, 0.15, 0.35);
    cairo_set_line_width(cr.get(), 3.5);
    // The median is taken afresh at each moment, so the bold line need not follow any single run.
    // It is drawn last to lie over the runs and dots.
    for (std::size_t i = 0; i < samples.size(); ++i) {
        std::vector<double> earned;
        for (const BalanceRun& run : report.Runs()) {
            earned.push_back(EarnedBy(run.record, samples[i]));
        }
        const double x = frame.X(samples[i] / 60);
        const double y = frame.Y(Spread::Of(std::move(earned)).median);
        i == 0 ? cairo_move_to(cr.get(), x, y) : cairo_line_to(cr.get(), x, y);
    }
    cairo_stroke(cr.get());
    // Left to its scope, the context would outlive the call to Finish.
    cr.reset();
    return Finish(surface.get());
}

std::string BalancePlots::IdlePng(const BalanceReport& report) {
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, WIDTH, HEIGHT),
                          &cairo_surface_destroy);
    Context cr =
        Begin(surface.get(), "Idle share of each worker (bar: median; line: 10th to 90th percentile)");
    const auto& shares = report.IdleShares();
    // Each worker gets a slot one unit wide; at least one slot keeps the x range above zero when
    // there are no workers.
    const Frame frame{static_cast<double>(std::max<std::size_t>(shares.size(), 1)), 100};
    Axes(cr.get(), frame, "", "idle, % of the time since it started", false);
    double slot = 0;
    for (const auto& [who, share] : shares) {
        // The bar fills the middle 60 % of its slot: with two workers a slot is 445 pixels wide
        // and the bar 267.
        const double left = frame.X(slot + 0.2);
        const double right = frame.X(slot + 0.8);
        cairo_set_source_rgb(cr.get(), 0.25, 0.45, 0.75);
        // Shares are fractions and the axis is in percent. A median of 0.25 puts the top at 417.5,
        // and the bar reaches 122.5 pixels down to the axis.
        cairo_rectangle(cr.get(), left, frame.Y(share.median * 100), right - left,
                        frame.Y(0) - frame.Y(share.median * 100));
        cairo_fill(cr.get());
        cairo_set_source_rgb(cr.get(), 0.1, 0.1, 0.1);
        cairo_set_line_width(cr.get(), 2);
        const double middle = frame.X(slot + 0.5);
        cairo_move_to(cr.get(), middle, frame.Y(share.p10 * 100));
        cairo_line_to(cr.get(), middle, frame.Y(share.p90 * 100));
        cairo_stroke(cr.get());
        // The names take the place of the x ticks, which Axes was told to leave out.
        Text(cr.get(), middle, frame.Y(0) + 40, who, 0.5);
        slot += 1;
    }
    cr.reset();
    return Finish(surface.get());
}

}  // namespace app
