"""Record types of the model data: one class per kind of generated record.

The attribute names are those of the tables the data mirrors; the emitter maps
them onto the C++ members. Every record is immutable, so checks and tests may
derive broken copies with dataclasses.replace without touching the data.
"""

from dataclasses import dataclass, field
from typing import Dict, Optional, Tuple

# Type codes of a field record: which format record it points to.
ZAHL = 0
STRING = 1
DATUM = 2
DATUM_BEREICH = 3
JA = 4
JA_NEIN = 5
VORDEFINIERT = 6
ENUMERATION = 7
OFFENE_ENUMERATION = 8
TABELLEN_ENUMERATION = 9
# The type code of the terminator row: no format at all.
KEIN_FORMAT = 10

# Kinds of partial knowledge of a date format.
BEKANNT = 0
TAG_OPTIONAL = 1
MONAT_OPTIONAL = 2
JAHR_OPTIONAL = 3


@dataclass(frozen=True)
class DataKind:
    """The data-kind record of the form (Datenart and assessment period)."""
    runtime_version: str
    decimal_separator: str
    datenart: str
    vz: int
    period_start_year: int
    app_version: str
    anwendung: str
    version: str
    branch_ursprung: str
    vz_basiert: bool
    qxml_root_group_level_as_root: bool
    qxml_root_element_name: str
    qxml_schema_specification_version: str
    dvl_namespace: str
    anhaenge_version: str
    anhaenge_namespace: str
    q77dv: bool
    annotations: Optional[Tuple[Tuple[str, str], ...]] = None


@dataclass(frozen=True)
class Container:
    """One container row; a parent comes before its children."""
    path: str
    max_index: int = 1
    index_fields: Optional[str] = ""
    max_usb: int = -1
    usb_index_field: Optional[str] = ""
    annotations: Optional[Tuple[Tuple[str, str], ...]] = None

    @property
    def name(self):
        return self.path.rsplit("/", 1)[1]

    @property
    def parent(self):
        """The parent's path; "" for a top-level container."""
        return self.path.rsplit("/", 1)[0]


@dataclass(frozen=True)
class ZahlFormat:
    """Number or money record (type code 0); -1 means none."""
    signed: bool
    zero_allowed: bool
    leading_zeros_allowed: bool
    digits_before_point: int
    decimal_places: int
    max_decimal_places: int
    min_text_length: int
    min_laenge: int
    max_text_length: int
    max_laenge: int
    money: bool
    min_value: str = ""
    max_value: str = ""
    fields: Tuple[str, ...] = ()
    type_code = ZAHL


@dataclass(frozen=True)
class StringFormat:
    """Free-text record (type code 1); lengths count code points, -1 means none."""
    min_length: int
    max_length: int
    field_min_laenge: int
    field_max_laenge: int
    pattern: str = ""
    error_text: str = ""
    line_breaks_allowed: bool = False
    exempt: bool = False
    fields: Tuple[str, ...] = ()
    type_code = STRING


@dataclass(frozen=True)
class DatumFormat:
    """Date record (type code 2)."""
    pattern: str
    year_from_1900: bool
    optional_parts: int
    fields: Tuple[str, ...] = ()
    type_code = DATUM


@dataclass(frozen=True)
class JaFormat:
    """Yes record (type code 4): the one value the field may hold."""
    wert_wahr: str
    fields: Tuple[str, ...] = ()
    type_code = JA


@dataclass(frozen=True)
class VordefiniertFormat:
    """Predefined-type record (type code 6)."""
    min_laenge: int
    max_laenge: int
    type_name: str
    fields: Tuple[str, ...] = ()
    type_code = VORDEFINIERT


@dataclass(frozen=True)
class Enumeration:
    """A list of values with one display text each, in order."""
    name: str
    entries: Tuple[Tuple[str, str], ...]

    @property
    def values(self):
        return tuple(value for value, _ in self.entries)

    @property
    def display_texts(self):
        return tuple(text for _, text in self.entries)


@dataclass(frozen=True)
class EnumerationFormat:
    """Closed-enumeration record (type code 7)."""
    error_text: str
    enumeration: Enumeration
    categories: Optional[Tuple[str, ...]] = None
    category_values: Optional[Tuple[str, ...]] = None
    s_value: str = ""
    fields: Tuple[str, ...] = ()
    type_code = ENUMERATION


@dataclass(frozen=True)
class SbKz:
    """Sachbereich and Kennzahl of a field for one combination of repetition indices."""
    sachbereich: str
    kennzahl: str
    indices: Tuple[int, ...] = (-1, -1, -1, -1, -1)


@dataclass(frozen=True)
class Field:
    """One row of the field table. The attributes after sbkz hold the same value
    in every row of this form; they are data all the same, so the emitter never
    has to know a value."""
    number: int
    unique_name: str
    container: str
    leaf: str
    type_code: int
    format_no: int
    eingefuegt: str
    line: str
    sbkz: Tuple[SbKz, ...] = ()
    max_zeile: int = 1
    format_kennzeichen: str = ""
    sonderdruck: str = ""
    transient: bool = False
    explicitly_mandatory: bool = False
    index_field_required_4_sbkz_query: Optional[str] = None
    index_field: bool = False
    hierarchy_level_4_usb_mapping: int = -1
    sbkz_repetition1: Optional[Tuple[int, ...]] = None
    custom_error_message_for_required: str = ""
    annotations: Optional[Tuple[Tuple[str, str], ...]] = None

    @property
    def path(self):
        return f"{self.container}/{self.leaf}"

    @property
    def levels(self):
        """Path levels of the field, root first: the number of repetition
        indices a selector of it names after the Usb."""
        return self.path.count("/")


@dataclass(frozen=True)
class Model:
    """The whole model: what the checks judge and the emitter writes."""
    data_kind: DataKind
    containers: Tuple[Container, ...]
    legal_char_ranges: Tuple[Tuple[int, int], ...]
    formats: Tuple[object, ...]
    fields: Tuple[Field, ...]
    namesake_order: Tuple[str, ...] = ()
    container_terminator: Dict[str, object] = field(default_factory=dict)
    field_terminator: Dict[str, object] = field(default_factory=dict)
