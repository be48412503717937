/*
 * Builds the JSON texts that the level tests load and registers the C++ types those texts name.
 * The text builders only join strings around fixed skeletons, so a malformed argument reaches the
 * level reader as it is. LevelTest registers the types in its constructor, before a test can read
 * a text that uses them. The creation hook writes to a journal kept in the world, which tests
 * compare once a scene or a copy has been made.
 */
#include "tests/engine/level/LevelFixture.h"

namespace level_test {

void Probe::OnCreate() {
    World().ClassState<ProbeJournal>().entries.push_back(Object().Name() + ":" + note);
}

std::string HolderWith(const std::string& fields) {
    // H has to stay the second root with TestHolder as its first component: HOLDER_FIELDS spells
    // out that path as /scene/1/components/0/fields.
    return Level(R"([{"name": "Station", "children": [{"name": "Slots", "children": [{"name": "Slot0"}]}]},
                     {"name": "H", "components": [{"type": "TestHolder", "fields": )" +
                     fields + "}]}]",
                 R"({"CarA": {"components": [{"type": "TestProbe"}]}})",
                 R"({"Prices": {"type": "PriceTable"}, "OnePrice": {"type": "Price"}})");
}

std::string Repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

std::string CopyChain(int count, int levels) {
    std::string templates;
    for (int i = 0; i < count; ++i) {
        // The last template ends in a plain object instead of a copy, which keeps the chain
        // finite. With count 2 and levels 2, T0 is N holding a copy of T1, and T1 is N holding N,
        // so T0 expands to three nested objects.
        const std::string next =
            i + 1 < count ? R"({"template": "T)" + std::to_string(i + 1) + R"("})" : R"({"name": "N"})";
        templates += (i == 0 ? "" : ", ") + (R"("T)" + std::to_string(i) + R"(": )") +
                     Repeated(R"({"name": "N", "children": [)", levels - 1) + next +
                     Repeated("]}", levels - 1);
    }
    return "{" + templates + "}";
}

void RegisterTestTypes(engine::types::TypeRegistry& registry) {
    registry.Enum<Fuel>("Fuel",
                        {{"Petrol", Fuel::Petrol}, {"Diesel", Fuel::Diesel}, {"Electric", Fuel::Electric}});
    registry.Record<Price>("Price").Field("amount", &Price::amount).Field("currency", &Price::currency);
    registry.Record<PriceTable>("PriceTable").Field("prices", &PriceTable::prices);
    registry.Record<DiscountTable>("DiscountTable")
        .Inherits<PriceTable>()
        .Field("discount", &DiscountTable::discount);
    // Holder::runtimeCounter has no entry here, and CopiesTakeOnlyRegisteredFields depends on
    // that.
    registry.Component<Holder>("TestHolder")
        .Field("count", &Holder::count)
        .Field("small", &Holder::small)
        .Field("big", &Holder::big)
        .Field("speed", &Holder::speed)
        .Field("flag", &Holder::flag)
        .Field("label", &Holder::label)
        .Field("size", &Holder::size)
        .Field("offset", &Holder::offset)
        .Field("turn", &Holder::turn)
        .Field("tint", &Holder::tint)
        .Field("fuel", &Holder::fuel)
        .Field("fuels", &Holder::fuels)
        .Field("switches", &Holder::switches)
        .Field("price", &Holder::price)
        .Field("prices", &Holder::prices)
        .Field("target", &Holder::target)
        .Field("targets", &Holder::targets)
        .Field("peer", &Holder::peer)
        .Field("marked", &Holder::marked)
        .Field("table", &Holder::table)
        .Field("capacity", &Holder::capacity, engine::types::FieldRange::NonNegative)
        .Field("extent", &Holder::extent, engine::types::FieldRange::NonNegative)
        .Field("durations", &Holder::durations, engine::types::FieldRange::NonNegative);
    registry.Component<AreaBase>("TestAreaBase").Field("interval", &AreaBase::interval);
    registry.Component<Probe>("TestProbe").Inherits<AreaBase>().Field("note", &Probe::note);
    registry.Verify();
}

}  // namespace level_test
