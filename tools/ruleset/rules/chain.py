"""The vocabulary of a rule's condition chain: selectors, tests, values and the
two combinators, as plain immutable data.

A chain is a tree whose leaves are engine calls of `RuntimeController` (tests,
value getters, comparisons) and whose inner nodes are `All` and `Any`. Every
test yields a three-valued `ValidationResult` (0 true, 1 undetermined,
2 false) and is judged only by whether it is 2: a test holds when it is not 2.

Emission of each node, in the order the tree lists them (`state` is the
current `IterationState`, `slot` a fresh result slot):

  All(a, b, ...)      evaluate a, then b, ...; the first one that does not
                      hold ends the node as not holding; later links are not
                      evaluated and none of their values is fetched.
  Any(a, b, ...)      evaluate a, then b, ...; the first one that holds ends
                      the node as holding; the rest are not evaluated.
  Presence(kind, s)   RuntimeController::<kind.call>(slot, state, vector of
                      copies of the selectors s, in order). allFilled and
                      anyFilled have a second entry point of the same form
                      that the rules call when the vector holds groups.
  CompareNumbers      RuntimeController::compareNumbers(slot, &code, left,
                      right); both operands are computed just before the
                      call, the right one first when `right_first` is set.
  CompareDates        RuntimeController::compareDates(slot, &code, left,
                      right); operands as for CompareNumbers.
  CompareString       RuntimeController::compareString(slot, &code,
                      getString(slot, state, selector), literal).

Values (each built anew for the comparison that uses it):

  NumberOf(f)         RuntimeController::getNumber(slot, state, f)
  DateOf(f)           RuntimeController::getDate(slot, state, f)
  LengthOf(f)         RuntimeController::getLength(slot, state, f)
  TextOf(f)           RuntimeController::getString(slot, state, f)
  Const(text)         ZYMRationalNumber(std::string(text))
  ModelPeriod()       ZYMRationalNumber(getVZ()) of the formal-check
                      interface of the meta model that the dispatcher holds
  CountFilled(s)      RuntimeController::countFilled(slot, state, vector s)
  Today()             RuntimeController::today(slot)
  PeriodStart()       RuntimeController::periodStart(slot)
  YearOf(d), MonthOf(d), QuarterOf(d)
                      RuntimeController::yearOf / monthOf / quarterOf(slot, d)
  Product(a, b), Sum(a, b), Difference(a, b)
                      ZYMRationalNumber operator*, operator+, operator-
                      (a on the left)
"""

from dataclasses import dataclass
from enum import Enum, IntEnum


class Op(IntEnum):
    """Comparison operator codes (`Vergleichsoperator`) of the runtime."""

    GREATER = 0
    NOT_EQUAL = 1
    LESS = 2
    EQUAL = 3
    GREATER_OR_EQUAL = 4
    LESS_OR_EQUAL = 5
    DIFFERENCE_ABOVE_10 = 8
    DIFFERENCE_ABOVE_5 = 9
    DIFFERENCE_ABOVE_2 = 10
    DIFFERENCE_ABOVE_1 = 11


# Codes that compareDates and compareString accept; others raise at run time.
DATE_OPS = frozenset({Op.GREATER, Op.NOT_EQUAL, Op.LESS, Op.EQUAL, Op.GREATER_OR_EQUAL, Op.LESS_OR_EQUAL})
STRING_OPS = frozenset({Op.NOT_EQUAL, Op.EQUAL})


class PresenceKind(Enum):
    """The presence tests over a vector of selectors, by runtime call name."""

    ALL_FILLED = "allFilled"
    ALL_EMPTY = "allEmpty"
    ANY_FILLED = "anyFilled"
    ANY_EMPTY = "anyEmpty"
    PARTLY_FILLED = "partlyFilled"

    @property
    def call(self):
        return self.value


USB_NONE = -2  # the Usb number every selector and index pattern carries


@dataclass(frozen=True)
class Field:
    """A field selector: the unique name and its number of path levels."""

    name: str
    levels: int


@dataclass(frozen=True)
class Group:
    """A group selector: the container's full path and its number of levels."""

    path: str
    levels: int

    @property
    def name(self):
        return self.path


@dataclass(frozen=True)
class Presence:
    kind: PresenceKind
    selectors: tuple

    @property
    def call(self):
        return self.kind.call


@dataclass(frozen=True)
class CountFilled:
    selectors: tuple
    call = "countFilled"


@dataclass(frozen=True)
class _OfField:
    field: Field


class NumberOf(_OfField):
    call = "getNumber"


class DateOf(_OfField):
    call = "getDate"


class LengthOf(_OfField):
    call = "getLength"


class TextOf(_OfField):
    call = "getString"


@dataclass(frozen=True)
class Const:
    text: str
    call = "ZYMRationalNumber"


@dataclass(frozen=True)
class _Fixed:
    """A value that depends on no selector."""


class ModelPeriod(_Fixed):
    call = "getVZ"


class Today(_Fixed):
    call = "today"


class PeriodStart(_Fixed):
    call = "periodStart"


@dataclass(frozen=True)
class _OfDate:
    date: object


class YearOf(_OfDate):
    call = "yearOf"


class MonthOf(_OfDate):
    call = "monthOf"


class QuarterOf(_OfDate):
    call = "quarterOf"


@dataclass(frozen=True)
class _Arithmetic:
    left: object
    right: object


class Product(_Arithmetic):
    call = "operator*"


class Sum(_Arithmetic):
    call = "operator+"


class Difference(_Arithmetic):
    call = "operator-"


@dataclass(frozen=True)
class _Comparison:
    op: Op
    left: object
    right: object
    right_first: bool = False


class CompareNumbers(_Comparison):
    call = "compareNumbers"


class CompareDates(_Comparison):
    call = "compareDates"


@dataclass(frozen=True)
class CompareString:
    op: Op
    value: TextOf
    literal: str
    call = "compareString"


class All:
    """Links joined by "and", evaluated left to right."""

    def __init__(self, *links):
        self.links = tuple(links)

    def __eq__(self, other):
        return type(other) is All and other.links == self.links

    def __hash__(self):
        return hash((All, self.links))

    def __repr__(self):
        return f"All{self.links!r}"


class Any:
    """Alternatives joined by "or", tried left to right."""

    def __init__(self, *alternatives):
        self.alternatives = tuple(alternatives)

    def __eq__(self, other):
        return type(other) is Any and other.alternatives == self.alternatives

    def __hash__(self):
        return hash((Any, self.alternatives))

    def __repr__(self):
        return f"Any{self.alternatives!r}"


def children(node):
    """The direct sub-nodes of a node, in evaluation order."""
    if isinstance(node, All):
        return node.links
    if isinstance(node, Any):
        return node.alternatives
    if isinstance(node, (Presence, CountFilled)):
        return node.selectors
    if isinstance(node, _Comparison):
        return (node.right, node.left) if node.right_first else (node.left, node.right)
    if isinstance(node, _Arithmetic):
        return (node.left, node.right)
    if isinstance(node, CompareString):
        return (node.value,)
    if isinstance(node, _OfField):
        return (node.field,)
    if isinstance(node, _OfDate):
        return (node.date,)
    return ()


def walk(node):
    """Every node of the tree, depth first, in evaluation order."""
    yield node
    for child in children(node):
        yield from walk(child)


def selectors_in_order(node):
    """The distinct selectors of a chain in the order they first appear."""
    seen = []
    for item in walk(node):
        if isinstance(item, (Field, Group)) and item not in seen:
            seen.append(item)
    return tuple(seen)


def call_of(node):
    """The runtime call a node makes, or None for selectors and combinators."""
    return getattr(node, "call", None)
