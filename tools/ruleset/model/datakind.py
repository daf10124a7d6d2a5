"""The data-kind record, the container table and the allowed code-point ranges."""

from .records import Container, DataKind

# Scheme and host of the two namespaces are this project's own; the paths are
# the data kind's. Documents and schemas that use the namespaces take them
# from here.
NAMESPACE_HOST = "http://kamso-2026.invalid"

DATA_KIND = DataKind(
    runtime_version="54.0.1",
    decimal_separator=".",
    datenart="Kamso",
    vz=2026,
    period_start_year=2026,
    app_version="2026",
    anwendung="vimo",
    version="6.0",
    branch_ursprung="",
    vz_basiert=True,
    qxml_root_group_level_as_root=True,
    qxml_root_element_name="Anmeldungssteuern",
    qxml_schema_specification_version="2.0",
    dvl_namespace=NAMESPACE_HOST + "/kelbon/kelbonanmeldung/kamso/v2026",
    anhaenge_version="1",
    anhaenge_namespace=NAMESPACE_HOST + "/kelbon/anhaenge/simple/v1",
    q77dv=True,
    annotations=None,
)

# Every container occurs at most once, has no index fields, no sheet limit and
# no annotations: the defaults of Container.
CONTAINERS = (
    Container("/Anmeldungssteuern"),
    Container("/Anmeldungssteuern/DatenLieferant"),
    Container("/Anmeldungssteuern/Steuerfall"),
    Container("/Anmeldungssteuern/Steuerfall/Berater"),
    Container("/Anmeldungssteuern/Steuerfall/Mandant"),
    Container("/Anmeldungssteuern/Steuerfall/Unternehmer"),
    Container("/Anmeldungssteuern/Steuerfall/Kamsobogen"),
    Container("/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung"),
    Container("/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung"),
    Container("/Anmeldungssteuern/EOP"),
)

# The record after the rows, whose null path ends the table: its members are
# zero or null except these.
CONTAINER_TERMINATOR = {"max_index": -1, "max_usb": -1}

# Inclusive (low, high) code-point ranges, ascending.
LEGAL_CHAR_RANGES = (
    (0x000A, 0x000A),  # line feed
    (0x000D, 0x000D),  # carriage return
    (0x0020, 0x007E),  # printable ASCII
    (0x00A1, 0x00A3),
    (0x00A5, 0x00A5),
    (0x00A7, 0x00A7),
    (0x00AA, 0x00AC),
    (0x00AE, 0x00B3),
    (0x00B5, 0x00B5),
    (0x00B9, 0x00BB),
    (0x00BF, 0x00FF),  # ¿ and the Latin-1 letters with × and ÷
    (0x0152, 0x0153),
    (0x0160, 0x0161),
    (0x0178, 0x0178),
    (0x017D, 0x017E),
    (0x20AC, 0x20AC),  # euro sign
)
