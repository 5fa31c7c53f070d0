"""data/Equipment.yaml to the equipment table and the attribute table."""
from job import BakeError

SOURCE = "data/Equipment.yaml"
FIRST_EGG = 60000
EGG_QUALITIES = 7


class Expansion:
    def __init__(self, context, kinds):
        self.context, self.kinds = context, kinds
        self.qualities = len(context.enum("EquipmentQuality"))
        self.items = []
        self.attributes = {}  # by (kind, value), so that equal attributes share a record

    def member(self, enum, name):
        return self.context.member(enum, name, SOURCE)

    def add(self, item_id, text, icon, quality, item_type, **fields):
        if any(item["id"] == item_id for item in self.items):
            raise BakeError(f"{SOURCE}: {text}: the id {item_id} is taken")
        self.items.append({
            "id": item_id,
            "icon_Name": icon,
            "name": self.context.text(f"item.{text}.name", SOURCE),
            "describes": self.context.text(f"item.{text}.about", SOURCE),
            "itemType": self.member("ItemsType", item_type),
            "quality": quality,
            **fields,
        })

    def add_material(self, row):
        self.add(row["id"], row["text"], row["icon"], self.member("EquipmentQuality", row["quality"]),
                 row.get("type", "装备碎片"), TargetID=row.get("compounds", 0))

    def add_variant(self, family, position, variant):
        for quality in range(self.qualities):
            self.add(family["id"] + 100 * position + quality, variant["text"], variant["icon"], quality, "装备",
                     MatID=family["fragment"],
                     CoinSize=family["coins"],
                     equipmentType=self.member("EquipmentType", family["type"]),
                     weaponType=self.member("WeaponType", variant.get("weapon", "Light")),
                     attributes=self.attribute_ids(variant, "main", quality),
                     buffids=self.attribute_ids(variant, "extra", quality),
                     skillID=variant.get("skill", 0))
            if "egg" in variant and quality < EGG_QUALITIES:
                self.add(FIRST_EGG + 100 * quality + position, f"{variant['text']}_egg", variant["egg"], quality,
                         "装备碎片")

    def attribute_ids(self, variant, group, quality):
        ids = []
        for kind, values in variant[group].items():
            if len(values) != self.qualities:
                raise BakeError(f"{SOURCE}: {variant['text']}: {kind} needs {self.qualities} values")
            if values[quality]:
                ids.append(self.attribute(kind, values[quality])["id"])
        return ids

    def attribute(self, kind, value):
        growth = self.kinds[kind].get("growth", 0)
        return self.attributes.setdefault((kind, value), {
            "id": len(self.attributes) + 1,
            "value": value,
            "type": self.member("AttributeType", kind),
            "nameID": self.member("LanguageKey", self.kinds[kind]["name"]),
            "growthType": self.member("GrowthType", "multiply" if growth else "none"),
            "percent": growth,
        })


def expand(context, name):
    source = context.table(name)
    expansion = Expansion(context, source["attributes"])
    for row in source["materials"]:
        expansion.add_material(row)
    for family in source["families"]:
        for position, variant in enumerate(family["variants"]):
            expansion.add_variant(family, position, variant)
    return {
        name: {"data": sorted(expansion.items, key=lambda item: item["id"])},
        "Attributes": {"data": list(expansion.attributes.values())},
    }
