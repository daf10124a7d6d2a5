"""The rule shapes: one data type per form of condition chain, each with the
exact sequence of engine calls that a rule of that shape makes.

Every shape is a `Rule`; its fields are the columns of a member table and its
`chain` property builds the condition chain (module chain) from them.

Common frame of every rule `mvk_<name>(const R_vimo_kamso_2026& rs,
MainValidatorController& ctrl, const std::vector<int>& root)`, as the emitter
(module emit) writes it over generated-rules/RuleForm.hpp:

  1. On the rule's first call, once per process, and only read afterwards:
     its form (path, severity, the space of index_pattern() from equal start
     and end patterns, report field, number, text); for each selector of
     `selectors`, in that order, a fresh FieldSelectorBuilder with
     setName(name), setIsField(1 for a Field, 0 for a Group), setUsb(-2),
     addIndex(1) once per level, build(); the vector of every test, from
     copies of its selectors, in chain order; its number constants.
  2. ctrl.setRule(path, severity, 0).
  3. it = space.iterator(); then, guarded by one handler of
     `const std::exception&`: while (it.hasNext()) { state = it.next();
     when the chain holds on state: ctrl.report(report_field, state, number,
     text); }. The handler calls ctrl.reportException(report_field,
     space.firstState(), number, error) and ends the iteration.
  4. Nothing else is caught.

The docstring of each shape gives the chain evaluated on `state` in step 3;
"stop" means the chain does not hold and nothing is reported. The emitted
calls are the forms that return their result (a `slot` below is no argument
of them), and ZYMRationalNumber(text) is the rule's constant of that text,
built in step 1.
"""

from dataclasses import dataclass
from enum import Enum, IntEnum

from .chain import (
    USB_NONE,
    All,
    Any,
    CompareDates,
    CompareNumbers,
    CompareString,
    Const,
    CountFilled,
    DateOf,
    Difference,
    Field,
    LengthOf,
    ModelPeriod,
    MonthOf,
    NumberOf,
    Op,
    PeriodStart,
    Presence,
    PresenceKind,
    Product,
    QuarterOf,
    Sum,
    TextOf,
    Today,
    YearOf,
    selectors_in_order,
)


class RuleList(Enum):
    """The list a rule stands in, by the list function's name."""

    ERROR = "fehlerRegelListe"
    DOCUMENT = "dokumentFehlerRegelListe"
    HINT = "hinweisRegelListe"


class Severity(IntEnum):
    FEHLER = 0
    HINWEIS = 1


@dataclass(frozen=True)
class Rule:
    """The constants every rule has; `name` is the rule name without "mvk_"."""

    name: str
    path: str
    rule_list: RuleList
    position: int
    severity: Severity
    report_field: Field
    number: str
    text: str

    @property
    def function(self):
        return "mvk_" + self.name

    @property
    def chain(self):
        raise NotImplementedError(type(self).__name__)

    @property
    def selectors(self):
        return selectors_in_order(self.chain)

    def index_pattern(self):
        return (USB_NONE,) + (1,) * self.report_field.levels


def _own(rule):
    """A one-element selector tuple of the rule's report field."""
    return (rule.report_field,)


@dataclass(frozen=True)
class PresenceChain(Rule):
    """Presence tests only, joined by "and".

    For each test (kind, selectors) in `tests`, in order:
      r = ctrl.<kind>(slot, state, {selectors...}); r == 2: stop.
    All held: report.
    """

    tests: tuple

    @property
    def chain(self):
        return All(*self.tests)


@dataclass(frozen=True)
class PresenceAlternatives(Rule):
    """Alternatives of presence tests, joined by "or".

    For each alternative in `alternatives`, in order: for each of its tests
    in order, r = ctrl.<kind>(slot, state, {selectors...}); r == 2: this
    alternative fails, go on with the next. All tests of one alternative
    held: report and end. No alternative held: stop.
    """

    alternatives: tuple

    @property
    def chain(self):
        return All(Any(*(All(*tests) for tests in self.alternatives)))


@dataclass(frozen=True)
class ExactlyOneOf(Rule):
    """The number of present groups differs from one.

      n = ctrl.countFilled(slot, state, {groups...});
      r = ctrl.compareNumbers(slot, &NOT_EQUAL, n, ZYMRationalNumber(count));
      r == 2: stop. Otherwise report.
    """

    groups: tuple
    count: str = "1"

    @property
    def chain(self):
        return All(CompareNumbers(Op.NOT_EQUAL, CountFilled(self.groups), Const(self.count)))


@dataclass(frozen=True)
class YearIsPeriod(Rule):
    """The year field (the report field) names another year than the period.

      r = ctrl.allFilled(slot, state, {year}); r == 2: stop.
      p = ctrl.periodStart(slot); d = ctrl.getDate(slot, state, year);
      r = ctrl.compareDates(slot, &NOT_EQUAL, d, p); r == 2: stop.
      r = ctrl.allFilled(slot, state, {section}) (group entry); r == 2: stop.
      Report.
    """

    section: object

    @property
    def chain(self):
        year = self.report_field
        return All(
            Presence(PresenceKind.ALL_FILLED, (year,)),
            CompareDates(Op.NOT_EQUAL, DateOf(year), PeriodStart(), right_first=True),
            Presence(PresenceKind.ALL_FILLED, (self.section,)),
        )


@dataclass(frozen=True)
class ManufacturerIdOnly(Rule):
    """A person's data are given and the field (the report field) does not
    have the length of the manufacturer id.

      r = ctrl.anyFilled(slot, state, {persons...}) (group entry);
      r == 2: stop.
      c = ZYMRationalNumber(length); n = ctrl.getLength(slot, state, field);
      r = ctrl.compareNumbers(slot, &NOT_EQUAL, n, c); r == 2: stop.
      r = ctrl.allFilled(slot, state, {section}) (group entry); r == 2: stop.
      Report.
    """

    persons: tuple
    section: object
    length: str = "5"

    @property
    def chain(self):
        return All(
            Presence(PresenceKind.ANY_FILLED, self.persons),
            CompareNumbers(Op.NOT_EQUAL, LengthOf(self.report_field), Const(self.length), right_first=True),
            Presence(PresenceKind.ALL_FILLED, (self.section,)),
        )


@dataclass(frozen=True)
class FlagEquals(Rule):
    """The field (the report field) is given with the literal `value`.

      r = ctrl.allFilled(slot, state, {field}); r == 2: stop.
      s = ctrl.getString(slot, state, field);
      r = ctrl.compareString(slot, &EQUAL, s, value); r == 2: stop.
      Report.
    """

    value: str

    @property
    def chain(self):
        return All(
            Presence(PresenceKind.ALL_FILLED, _own(self)),
            CompareString(Op.EQUAL, TextOf(self.report_field), self.value),
        )


class Component(Enum):
    """Which part of the reference date a period code is measured by."""

    QUARTER = "quarterOf"
    MONTH = "monthOf"

    def of(self, date):
        return QuarterOf(date) if self is Component.QUARTER else MonthOf(date)


@dataclass(frozen=True)
class PeriodCode:
    """One period code, the component of the reference date it names and
    that component's number; `in_future_rule` is false for the first period
    of a kind, which can never lie ahead within the same year."""

    code: str
    component: Component
    number: str
    in_future_rule: bool


def _period_presence(rule):
    return (
        Presence(PresenceKind.ALL_FILLED, (rule.section,)),
        Presence(PresenceKind.ALL_FILLED, (rule.year,)),
        Presence(PresenceKind.ALL_FILLED, _own(rule)),
    )


def _same_year(rule):
    return CompareNumbers(Op.EQUAL, YearOf(DateOf(rule.year)), YearOf(Today()))


def _period_alternatives(rule, op):
    return Any(
        *(
            All(
                CompareString(Op.EQUAL, TextOf(rule.report_field), period.code),
                CompareNumbers(op, period.component.of(Today()), Const(period.number)),
            )
            for period in rule.alternatives
        )
    )


@dataclass(frozen=True)
class PeriodInFuture(Rule):
    """The declared period (the report field, a period code) lies after the
    reference date.

      r = ctrl.allFilled(slot, state, {section}) (group entry); r == 2: stop.
      r = ctrl.allFilled(slot, state, {year}); r == 2: stop.
      r = ctrl.allFilled(slot, state, {period}); r == 2: stop.
      y = ctrl.yearOf(slot, ctrl.getDate(slot, state, year));
      t = ctrl.yearOf(slot, ctrl.today(slot));
      r = ctrl.compareNumbers(slot, &GREATER, y, t); r != 2: report, end.
      y, t anew; r = ctrl.compareNumbers(slot, &EQUAL, y, t); r == 2: stop.
      For each (code, component, number) of `alternatives`, in order:
        s = ctrl.getString(slot, state, period);
        r = ctrl.compareString(slot, &EQUAL, s, code); r == 2: next code.
        m = ctrl.<component>(slot, ctrl.today(slot)) (quarterOf or monthOf);
        r = ctrl.compareNumbers(slot, &LESS, m, ZYMRationalNumber(number));
        r != 2: report, end; else next code.
      No code held: stop.
    """

    section: object
    year: Field
    alternatives: tuple

    @property
    def chain(self):
        later_year = CompareNumbers(Op.GREATER, YearOf(DateOf(self.year)), YearOf(Today()))
        return All(
            *_period_presence(self),
            Any(later_year, All(_same_year(self), _period_alternatives(self, Op.LESS))),
        )


@dataclass(frozen=True)
class PeriodRunning(Rule):
    """The declared period (the report field) is the one the reference date
    lies in.

      The three allFilled tests of PeriodInFuture, in the same order.
      y = ctrl.yearOf(slot, ctrl.getDate(slot, state, year)), t as there;
      r = ctrl.compareNumbers(slot, &EQUAL, y, t); r == 2: stop.
      The loop over `alternatives` of PeriodInFuture (getString,
      compareString, <component> of today, that is quarterOf or monthOf),
      with compareNumbers(slot, &EQUAL, m, ZYMRationalNumber(number)) in
      place of &LESS. No code held: stop.
    """

    section: object
    year: Field
    alternatives: tuple

    @property
    def chain(self):
        return All(*_period_presence(self), _same_year(self), _period_alternatives(self, Op.EQUAL))


@dataclass(frozen=True)
class SetOffWithoutRefund(Rule):
    """The marker (the report field) is set, the balance is not negative and
    the return corrects nothing.

      r = ctrl.allFilled(slot, state, {marker, balance}); r == 2: stop.
      c = ZYMRationalNumber(zero); b = ctrl.getNumber(slot, state, balance);
      r = ctrl.compareNumbers(slot, &GREATER_OR_EQUAL, b, c); r == 2: stop.
      r = ctrl.allEmpty(slot, state, {correction}); r == 2: stop.
      Report.
    """

    balance: Field
    correction: Field
    zero: str = "0"

    @property
    def chain(self):
        return All(
            Presence(PresenceKind.ALL_FILLED, (self.report_field, self.balance)),
            CompareNumbers(Op.GREATER_OR_EQUAL, NumberOf(self.balance), Const(self.zero), right_first=True),
            Presence(PresenceKind.ALL_EMPTY, (self.correction,)),
        )


@dataclass(frozen=True)
class DateOutsidePeriodYear(Rule):
    """The date (the report field) lies in another year than the model's
    period ("VZ").

      r = ctrl.allFilled(slot, state, {date}); r == 2: stop.
      p = ZYMRationalNumber(<meta model of rs>.getVZ());
      y = ctrl.yearOf(slot, ctrl.getDate(slot, state, date));
      r = ctrl.compareNumbers(slot, &NOT_EQUAL, y, p); r == 2: stop.
      Report.
    """

    @property
    def chain(self):
        return All(
            Presence(PresenceKind.ALL_FILLED, _own(self)),
            CompareNumbers(Op.NOT_EQUAL, YearOf(DateOf(self.report_field)), ModelPeriod(), right_first=True),
        )


@dataclass(frozen=True)
class NonZeroWithoutCompanions(Rule):
    """The amount (the report field) is given and not zero, and none of the
    companion fields is given.

      r = ctrl.allFilled(slot, state, {amount}); r == 2: stop.
      c = ZYMRationalNumber(zero); a = ctrl.getNumber(slot, state, amount);
      r = ctrl.compareNumbers(slot, &NOT_EQUAL, a, c); r == 2: stop.
      r = ctrl.allEmpty(slot, state, {companions...}); r == 2: stop.
      Report.
    """

    companions: tuple
    zero: str = "0"

    @property
    def chain(self):
        return All(
            Presence(PresenceKind.ALL_FILLED, _own(self)),
            CompareNumbers(Op.NOT_EQUAL, NumberOf(self.report_field), Const(self.zero), right_first=True),
            Presence(PresenceKind.ALL_EMPTY, self.companions),
        )


@dataclass(frozen=True)
class ZeroValue(Rule):
    """The amount (the report field) is declared as zero in a return that
    corrects nothing.

      r = ctrl.allEmpty(slot, state, {correction}); r == 2: stop.
      r = ctrl.allFilled(slot, state, {amount}); r == 2: stop.
      c = ZYMRationalNumber(zero); a = ctrl.getNumber(slot, state, amount);
      r = ctrl.compareNumbers(slot, &EQUAL, a, c); r == 2: stop.
      Report.
    """

    correction: Field
    zero: str

    @property
    def chain(self):
        return All(
            Presence(PresenceKind.ALL_EMPTY, (self.correction,)),
            Presence(PresenceKind.ALL_FILLED, _own(self)),
            CompareNumbers(Op.EQUAL, NumberOf(self.report_field), Const(self.zero), right_first=True),
        )


@dataclass(frozen=True)
class ZeroValuePair(Rule):
    """A base amount (the report field) and its tax are both declared as zero
    in a return that corrects nothing.

      r = ctrl.allEmpty(slot, state, {correction}); r == 2: stop.
      r = ctrl.allFilled(slot, state, {base, tax}); r == 2: stop.
      c = ZYMRationalNumber(base_zero); b = ctrl.getNumber(slot, state, base);
      r = ctrl.compareNumbers(slot, &EQUAL, b, c); r == 2: stop.
      c = ZYMRationalNumber(tax_zero); t = ctrl.getNumber(slot, state, tax);
      r = ctrl.compareNumbers(slot, &EQUAL, t, c); r == 2: stop.
      Report.
    """

    correction: Field
    tax: Field
    base_zero: str
    tax_zero: str

    @property
    def chain(self):
        base = self.report_field
        return All(
            Presence(PresenceKind.ALL_EMPTY, (self.correction,)),
            Presence(PresenceKind.ALL_FILLED, (base, self.tax)),
            CompareNumbers(Op.EQUAL, NumberOf(base), Const(self.base_zero), right_first=True),
            CompareNumbers(Op.EQUAL, NumberOf(self.tax), Const(self.tax_zero), right_first=True),
        )


@dataclass(frozen=True)
class RatioBand(Rule):
    """The tax (the report field) lies outside the band of its base amount
    times the lower and the upper rate, widened by the tolerance.

    With B = ctrl.getNumber(slot, state, base) and T = ctrl.getNumber(slot,
    state, tax), each read anew where it appears, and every constant built
    anew from its text with ZYMRationalNumber:
      r = ctrl.allFilled(slot, state, {base, tax}); r == 2: stop.
      Then the alternatives, in order; in each, r == 2 of a link ends that
      alternative, and the first alternative whose links all hold reports:
        1. compareNumbers(GREATER, B, zero);
           compareNumbers(GREATER, T, B * upper + tolerance)
        2. compareNumbers(GREATER, B, zero);
           compareNumbers(LESS, T, B * lower - tolerance)
        3. compareNumbers(EQUAL, B, zero); then either
           compareNumbers(LESS, T, negative_tolerance), or, when that is 2,
           compareNumbers(GREATER, T, tolerance)
        4. compareNumbers(LESS, B, zero);
           compareNumbers(GREATER, T, B * lower + tolerance)
        5. compareNumbers(LESS, B, zero);
           compareNumbers(LESS, T, B * upper - tolerance)
      A bound is (B * rate) then +/- tolerance (operator*, operator+,
      operator-, B on the left of the product). No alternative held: stop.
    """

    base: Field
    upper: str
    lower: str
    zero: str = "0"
    tolerance: str = "10.00"
    negative_tolerance: str = "-10.00"

    @property
    def chain(self):
        base, tax = NumberOf(self.base), NumberOf(self.report_field)

        def bound(rate, combine):
            return combine(Product(base, Const(rate)), Const(self.tolerance))

        def sign(op):
            return CompareNumbers(op, base, Const(self.zero))

        return All(
            Presence(PresenceKind.ALL_FILLED, (self.base, self.report_field)),
            Any(
                All(sign(Op.GREATER), CompareNumbers(Op.GREATER, tax, bound(self.upper, Sum))),
                All(sign(Op.GREATER), CompareNumbers(Op.LESS, tax, bound(self.lower, Difference))),
                All(
                    sign(Op.EQUAL),
                    Any(
                        CompareNumbers(Op.LESS, tax, Const(self.negative_tolerance)),
                        CompareNumbers(Op.GREATER, tax, Const(self.tolerance)),
                    ),
                ),
                All(sign(Op.LESS), CompareNumbers(Op.GREATER, tax, bound(self.lower, Sum))),
                All(sign(Op.LESS), CompareNumbers(Op.LESS, tax, bound(self.upper, Difference))),
            ),
        )


SHAPES = (
    PresenceChain,
    PresenceAlternatives,
    ExactlyOneOf,
    YearIsPeriod,
    ManufacturerIdOnly,
    FlagEquals,
    PeriodInFuture,
    PeriodRunning,
    SetOffWithoutRefund,
    DateOutsidePeriodYear,
    NonZeroWithoutCompanions,
    ZeroValue,
    ZeroValuePair,
    RatioBand,
)
