#include "tests/engine/level/LevelFixture.h"

namespace level_test {

void Probe::OnCreate() {
    World().ClassState<ProbeJournal>().entries.push_back(Object().Name() + ":" + note);
}

void RegisterTestTypes(engine::types::TypeRegistry& registry) {
    registry.Enum<Fuel>("Fuel",
                        {{"Petrol", Fuel::Petrol}, {"Diesel", Fuel::Diesel}, {"Electric", Fuel::Electric}});
    registry.Record<Price>("Price").Field("amount", &Price::amount).Field("currency", &Price::currency);
    registry.Record<PriceTable>("PriceTable").Field("prices", &PriceTable::prices);
    registry.Record<DiscountTable>("DiscountTable")
        .Inherits<PriceTable>()
        .Field("discount", &DiscountTable::discount);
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
        .Field("table", &Holder::table);
    registry.Component<AreaBase>("TestAreaBase").Field("interval", &AreaBase::interval);
    registry.Component<Probe>("TestProbe").Inherits<AreaBase>().Field("note", &Probe::note);
    registry.Verify();
}

}  // namespace level_test
