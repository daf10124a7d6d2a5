"""Writes the C++ of generated-rules/model/: one header declaring the tables
and one source per table group. emit_model answers {path: text}, paths
relative to the repository root."""

from .. import cpp
from ..cpp import NULL, Expr
from .records import (DATUM, DATUM_BEREICH, ENUMERATION, JA, JA_NEIN, OFFENE_ENUMERATION, STRING,
                      TABELLEN_ENUMERATION, VORDEFINIERT, ZAHL, DatumFormat, EnumerationFormat, JaFormat,
                      StringFormat, VordefiniertFormat, ZahlFormat)

FOLDER = "generated-rules/model"
SOURCE = "the model data in tools/ruleset/model/"
NAMESPACE = "vimo_kamso_2026"
RT = "kelbonrules_54_0"

TYPE_CODE_NAMES = {
    ZAHL: "ZAHL", STRING: "STRING", DATUM: "DATUM", DATUM_BEREICH: "DATUM_BEREICH", JA: "JA", JA_NEIN: "JA_NEIN",
    VORDEFINIERT: "VORDEFINIERT", ENUMERATION: "ENUMERATION", OFFENE_ENUMERATION: "OFFENE_ENUMERATION",
    TABELLEN_ENUMERATION: "TABELLEN_ENUMERATION",
}
TEILBEKANNTHEIT_NAMES = ("BEKANNT", "TAG_OPTIONAL", "MONAT_OPTIONAL", "JAHR_OPTIONAL")

HEADER = "ModelTables.hpp"


def emit_model(model):
    return {
        f"{FOLDER}/.clang-format": "\n".join(cpp.banner(SOURCE, "#") + ["DisableFormat: true", ""]),
        f"{FOLDER}/{HEADER}": _header(model),
        f"{FOLDER}/DatenartTabellen.cpp": _datenart_source(model),
        f"{FOLDER}/FormatTabelle.cpp": _format_source(model),
        f"{FOLDER}/FeldTabelle.cpp": _feld_source(model),
    }


def _header(model):
    n_fields, n_containers = len(model.fields), len(model.containers)
    n_formats, n_ranges = len(model.formats), len(model.legal_char_ranges)
    lines = cpp.banner(SOURCE) + [
        "// The constant tables of the form's meta model, from which the runtime builds",
        "// the model of the data kind. Every table lives for the whole process.",
        "#pragma once",
        "",
        "#include <cstddef>",
        "#include <cstdint>",
        "",
        '#include "rules-runtime/formats/AllowedCharRanges.hpp"',
        '#include "rules-runtime/formats/FormatDefinitionDaten.hpp"',
        '#include "rules-runtime/meta/MetaDatenartVZAppDaten.hpp"',
        '#include "rules-runtime/meta/MetaFeldDaten.hpp"',
        "",
        f"namespace {NAMESPACE} {{",
        "",
        "// Rows of the tables, not counting the terminator rows.",
        f"inline constexpr std::size_t FELD_ANZAHL = {n_fields};",
        f"inline constexpr std::size_t CONTAINER_ANZAHL = {n_containers};",
        f"inline constexpr std::size_t FORMAT_ANZAHL = {n_formats};",
        f"inline constexpr std::size_t LEGAL_CHAR_RANGE_ANZAHL = {n_ranges};",
        "",
        "// The data-kind record.",
        f"extern const {RT}::MetaDatenartVZAppDaten DATENART;",
        "",
        "// The containers, each after its parent, then the row whose null path ends",
        "// the table.",
        f"extern const {RT}::MetaContainerDaten CONTAINER_TABELLE[CONTAINER_ANZAHL + 1];",
        "",
        "// The fields, numbered by their row, then the row whose null path ends the",
        "// table.",
        f"extern const {RT}::MetaFeldDaten FELD_TABELLE[FELD_ANZAHL + 1];",
        "",
        "// The field tables of the form, ended by a null pointer: FELD_TABELLE alone.",
        f"extern const {RT}::MetaFeldDaten* const FELD_TABELLEN[2];",
        "",
        "// The format records the fields point to; a field's type code names the",
        "// member of its record.",
        f"extern const {RT}::FormatDefinitionDaten FORMAT_TABELLE[FORMAT_ANZAHL];",
        "",
        "// The allowed code points as inclusive (low, high) pairs, ascending.",
        "extern const std::uint32_t LEGAL_CHAR_CODE_POINTS[2 * LEGAL_CHAR_RANGE_ANZAHL];",
        f"inline constexpr {RT}::AllowedCharRanges LEGAL_CHAR_RANGES{{",
        "    LEGAL_CHAR_CODE_POINTS, LEGAL_CHAR_CODE_POINTS + 2 * LEGAL_CHAR_RANGE_ANZAHL};",
        "",
        f"}}  // namespace {NAMESPACE}",
        "",
    ]
    return "\n".join(lines)


class _Locals:
    """File-local arrays that the records of a source point to, in the order
    they are first needed."""

    def __init__(self):
        self.definitions = []
        self.names = set()

    def add(self, name, definition):
        if name not in self.names:
            self.names.add(name)
            self.definitions.append(definition)
        return Expr(name)

    def annotations(self, owner, pairs):
        if pairs is None:
            return NULL
        rows = [f"    {{{cpp.value(k)}, {cpp.value(v)}}}," for k, v in pairs] + ["    {nullptr, nullptr},"]
        name = f"ANNOTATIONEN_{owner}"
        return self.add(name, "\n".join([f"constexpr {RT}::AnnotationDaten {name}[] = {{"] + rows + ["};"]))

    def text_list(self, name, texts):
        if texts is None:
            return NULL
        return self.add(name, cpp.text_list(name, texts))


def _source(includes, local_definitions, tables):
    lines = cpp.banner(SOURCE) + [f'#include "{FOLDER}/{HEADER}"', ""]
    lines += [f'#include "{i}"' for i in includes]
    if includes:
        lines.append("")
    lines.append(f"namespace {NAMESPACE} {{")
    lines.append("")
    if local_definitions:
        lines += ["namespace {", ""]
        for definition in local_definitions:
            lines += [definition, ""]
        lines += ["}  // namespace", ""]
    for table in tables:
        lines += [table, ""]
    lines += [f"}}  // namespace {NAMESPACE}", ""]
    return "\n".join(lines)


def _table(declaration, rows, qualifier="constinit const"):
    """A constant-initialised array definition of (comment, initialiser) rows."""
    lines = [f"{qualifier} {declaration} = {{"]
    for comment, initialiser in rows:
        if comment:
            lines.append(f"    // {comment}")
        lines.append(f"    {initialiser},")
    lines.append("};")
    return "\n".join(lines)


def _container_members(c, local, number):
    return [
        ("pfadName", c.path),
        ("maxIndex", c.max_index),
        ("indexFelder", c.index_fields),
        ("maxUsb", c.max_usb),
        ("usbIndexFeld", c.usb_index_field),
        ("annotationen", local.annotations(f"CONTAINER_{number}", c.annotations)),
    ]


def _datenart_source(model):
    local = _Locals()
    kind = model.data_kind
    datenart = cpp.designated([
        ("runtimeVersion", kind.runtime_version),
        ("dezimalTrenner", Expr(f"'{kind.decimal_separator}'")),
        ("datenart", kind.datenart),
        ("vz", kind.vz),
        ("periodStartJahr", kind.period_start_year),
        ("appVersion", kind.app_version),
        ("anwendung", kind.anwendung),
        ("version", kind.version),
        ("branchUrsprung", kind.branch_ursprung),
        ("vzBasiert", kind.vz_basiert),
        ("qXMLRootGroupLevelAsRoot", kind.qxml_root_group_level_as_root),
        ("qXMLRootElementName", kind.qxml_root_element_name),
        ("qXMLSchemaSpecificationVersion", kind.qxml_schema_specification_version),
        ("dvlNamespace", kind.dvl_namespace),
        ("anhaengeVersion", kind.anhaenge_version),
        ("anhaengeNamespace", kind.anhaenge_namespace),
        ("q77dv", kind.q77dv),
        ("annotationen", local.annotations("DATENART", kind.annotations)),
    ], 4)

    def container(c, number):
        return cpp.designated(_container_members(c, local, number), 8)

    rows = [(None, container(c, i)) for i, c in enumerate(model.containers)]
    end = _blank(_container_members(model.containers[0], _Locals(), 0), model.container_terminator,
                 {"max_index": "maxIndex", "max_usb": "maxUsb"})
    containers = rows + [("end of table", cpp.designated(end, 8))]
    points = [f"0x{low:04X}, 0x{high:04X}," for low, high in model.legal_char_ranges]
    ranges = "\n".join(["constinit const std::uint32_t LEGAL_CHAR_CODE_POINTS[2 * LEGAL_CHAR_RANGE_ANZAHL] = {"] +
                       [f"    {p}" for p in points] + ["};"])
    return _source([], local.definitions, [
        f"constinit const {RT}::MetaDatenartVZAppDaten DATENART = {datenart};",
        _table(f"{RT}::MetaContainerDaten CONTAINER_TABELLE[CONTAINER_ANZAHL + 1]", containers),
        ranges,
    ])


def _format_members(record, local):
    """The union member and the member values of one format record."""
    if isinstance(record, ZahlFormat):
        return "zahl", [
            ("vorzeichenErlaubt", record.signed),
            ("nullErlaubt", record.zero_allowed),
            ("fuehrendeNullenErlaubt", record.leading_zeros_allowed),
            ("reserviert", False),
            ("vorkommastellen", record.digits_before_point),
            ("nachkommastellen", record.decimal_places),
            ("nachkommastellenBis", record.max_decimal_places),
            ("minLaengePruefung", record.min_text_length),
            ("minLaenge", record.min_laenge),
            ("maxLaengePruefung", record.max_text_length),
            ("maxLaenge", record.max_laenge),
            ("geldBetrag", record.money),
            ("minWert", record.min_value),
            ("maxWert", record.max_value),
        ]
    if isinstance(record, StringFormat):
        return "string", [
            ("minLaengePruefung", record.min_length),
            ("maxLaengePruefung", record.max_length),
            ("metaMinLaenge", record.field_min_laenge),
            ("metaMaxLaenge", record.field_max_laenge),
            ("muster", record.pattern),
            ("fehlertext", record.error_text),
            ("mehrzeilig", record.line_breaks_allowed),
            ("ungeprueft", record.exempt),
        ]
    if isinstance(record, DatumFormat):
        return "datum", [
            ("pattern", record.pattern),
            ("zusatzPruefung", record.year_from_1900),
            ("teilbekanntheit", Expr(f"{RT}::teilbekanntheit::{TEILBEKANNTHEIT_NAMES[record.optional_parts]}")),
        ]
    if isinstance(record, JaFormat):
        return "ja", [("wertWahr", record.wert_wahr)]
    if isinstance(record, VordefiniertFormat):
        return "vordefiniert", [
            ("minLaenge", record.min_laenge),
            ("maxLaenge", record.max_laenge),
            ("typName", record.type_name),
        ]
    if isinstance(record, EnumerationFormat):
        name = record.enumeration.name.upper()
        return "enumeration", [
            ("fehlertext", record.error_text),
            ("werte", local.text_list(f"{name}_WERTE", record.enumeration.values)),
            ("oberflaechenwerte", local.text_list(f"{name}_OBERFLAECHENWERTE", record.enumeration.display_texts)),
            ("kategorien", local.text_list(f"{name}_KATEGORIEN", record.categories)),
            ("kategorieWerte", local.text_list(f"{name}_KATEGORIEWERTE", record.category_values)),
            ("sValue", record.s_value),
        ]
    raise TypeError(f"no emitter for the format record {record!r}")


def _format_source(model):
    local = _Locals()
    rows = []
    for number, record in enumerate(model.formats, start=1):
        member, values = _format_members(record, local)
        rows.append((f"{number}: {', '.join(record.fields)}", f"{{.{member} = {cpp.designated(values, 8)}}}"))
    return _source(["rules-runtime/values/TeilbekanntesDatum.hpp"], local.definitions,
                   [_table(f"{RT}::FormatDefinitionDaten FORMAT_TABELLE[FORMAT_ANZAHL]", rows)])


def _field_members(f, local):
    repetition = f.sbkz_repetition1
    sbkz = NULL
    if f.sbkz:
        records = [cpp.designated([
            ("indices", Expr("{" + ", ".join(str(i) for i in r.indices) + "}")),
            ("sachbereich", r.sachbereich),
            ("kennzahl", r.kennzahl),
        ], 8) for r in f.sbkz]
        name = f"SBKZ_{f.unique_name}"
        sbkz = local.add(name, _table(f"{RT}::SbKzZuordnung {name}[]", [(None, r) for r in records], "constexpr"))
    levels = NULL
    if repetition is not None:
        name = f"SBKZ_REPETITION1_{f.unique_name}"
        levels = local.add(name, f"constexpr std::int32_t {name}[] = {{{', '.join(str(i) for i in repetition)}}};")
    return [
        ("validierung", f.number),
        ("uniqueName", f.unique_name),
        ("pfadName", f.path),
        ("maxZeile", f.max_zeile),
        ("typCode", Expr(f"{RT}::formatTypCode::{TYPE_CODE_NAMES[f.type_code]}")),
        ("format", Expr(f"&FORMAT_TABELLE[{f.format_no - 1}]")),
        ("formatKennzeichen", f.format_kennzeichen),
        ("sonderdruck", f.sonderdruck),
        ("eingefuegtKennzeichen", f.eingefuegt),
        ("vordruckZeilennummer", f.line),
        ("transientField", f.transient),
        ("explicitlyMandatory", f.explicitly_mandatory),
        ("indexFieldRequired4SbKzQuery", f.index_field_required_4_sbkz_query),
        ("indexField", f.index_field),
        ("hierarchyLevel4UsbMapping", f.hierarchy_level_4_usb_mapping),
        ("sbKzRepetition1Anzahl", len(repetition or ())),
        ("sbKzRepetition1", levels),
        ("sbKzZuordnungAnzahl", len(f.sbkz)),
        ("sbKzZuordnung", sbkz),
        ("customErrorMessageForRequired", f.custom_error_message_for_required),
        ("annotationen", local.annotations(f.unique_name, f.annotations)),
    ]


def _blank(members, data, member_of):
    """The members of a terminator row: zero, false or null but where the data
    give a value (keyed by the data's attribute names)."""
    given = {member_of[attribute]: v for attribute, v in data.items()}

    def zero(v):
        return False if isinstance(v, bool) else 0 if isinstance(v, int) else None

    return [(name, given.get(name, zero(v))) for name, v in members]


def _feld_source(model):
    local = _Locals()
    rows = [(f"{f.number} {f.unique_name}", cpp.designated(_field_members(f, local), 8)) for f in model.fields]
    end = _blank(_field_members(model.fields[0], _Locals()), model.field_terminator, {
        "type_code": "typCode", "hierarchy_level_4_usb_mapping": "hierarchyLevel4UsbMapping",
        "custom_error_message_for_required": "customErrorMessageForRequired"})
    rows.append(("end of table", cpp.designated(end, 8)))
    return _source([], local.definitions, [
        _table(f"{RT}::MetaFeldDaten FELD_TABELLE[FELD_ANZAHL + 1]", rows),
        f"constinit const {RT}::MetaFeldDaten* const FELD_TABELLEN[2] = {{FELD_TABELLE, nullptr}};",
    ])
