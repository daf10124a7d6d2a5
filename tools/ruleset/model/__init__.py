"""The form's meta model as data: the data kind, the containers, the allowed
code-point ranges, the format records and the field table.

Other parts of the rule set (the rules) name fields through FIELD_BY_UNIQUE_NAME;
a field's `levels` is the number of repetition indices its selectors carry.
"""

from .datakind import CONTAINER_TERMINATOR, CONTAINERS, DATA_KIND, LEGAL_CHAR_RANGES
from .fields import FIELDS, NAMESAKE_ORDER, TERMINATOR
from .formats import FORMATS
from .records import Model

MODEL = Model(data_kind=DATA_KIND, containers=CONTAINERS, legal_char_ranges=LEGAL_CHAR_RANGES, formats=FORMATS,
              fields=FIELDS, namesake_order=NAMESAKE_ORDER, container_terminator=CONTAINER_TERMINATOR,
              field_terminator=TERMINATOR)

FIELD_BY_UNIQUE_NAME = {f.unique_name: f for f in FIELDS}
FIELD_BY_PATH = {f.path: f for f in FIELDS}
CONTAINER_BY_PATH = {c.path: c for c in CONTAINERS}
