// The advance return's single cross-field rules on amounts: the set-off
// marker with a balance that leaves no refund, the date of Kz70 outside the
// period year, and Kz61 without the acquisitions it belongs to.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/generated-rules/RuleFindings.hpp"
#include "tests/generated-rules/RuleHarness.hpp"

namespace vimo_kamso_2026::testing {
namespace {

using kelbonrules_54_0::testing::validAdvanceReturn;

const std::string& B = kamso::BOGEN;

FieldValues advanceReturnWith(const FieldValues& replacements) { return with(validAdvanceReturn(), replacements); }

// The valid return without the acquisitions Kz89, Kz93 and Kz95 (and the tax
// beside Kz95, which would ask for its base), with Kz61 at amount.
FieldValues kz61Alone(const std::string& amount) {
  return with(without(validAdvanceReturn(), {B + "/Kz89", B + "/Kz93", B + "/Kz95", B + "/Kz98"}),
              {{B + "/Kz61", amount}});
}

const std::string SET_OFF = "mvk_Kamso_KZ29_bei_positiver_Kz83";
const std::string KZ70_YEAR = "mvk_Kamso_Kz70_falsches_Jahr";
const std::string KZ61_ALONE = "mvk_Kamso_Kz61_ohne_Kz89_Kz93_Kz95";

INSTANTIATE_TEST_SUITE_P(
    CrossFieldSetOff, WholeRunTest,
    ::testing::Values(RunCase{"ZeroBalance", advanceReturnWith({{B + "/Kz83", "0.00"}}), firing({SET_OFF})},
                      RunCase{"PositiveBalance", advanceReturnWith({{B + "/Kz83", "310.20"}}), firing({SET_OFF})},
                      RunCase{"RefundOfOneCent", advanceReturnWith({{B + "/Kz83", "-0.01"}}), {}},
                      RunCase{"NoBalance", without(validAdvanceReturn(), {B + "/Kz83"}),
                              firing({"mvk_Kamso_Kz83_Gesamtsaldo_Pflichtfeld"})},
                      RunCase{"CorrectedReturn", advanceReturnWith({{B + "/Kz83", "0.00"}, {B + "/Kz10", "1"}}), {}},
                      RunCase{"CorrectionFlagRejected",
                              advanceReturnWith({{B + "/Kz83", "0.00"}, {B + "/Kz10", "2"}}),
                              {refused(B + "/Kz10", "feldJaFalsch")}},
                      RunCase{
                          "NoMarker", with(without(validAdvanceReturn(), {B + "/Kz29"}), {{B + "/Kz83", "0.00"}}), {}}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    CrossFieldKz70, WholeRunTest,
    ::testing::Values(
        RunCase{"LastDayOfTheYearBefore", advanceReturnWith({{B + "/Kz70", "31.12.2025"}}), firing({KZ70_YEAR})},
        RunCase{"FirstDayOfTheYearAfter", advanceReturnWith({{B + "/Kz70", "01.01.2027"}}), firing({KZ70_YEAR})},
        RunCase{"FirstDayOfThePeriodYear", advanceReturnWith({{B + "/Kz70", "01.01.2026"}}), {}},
        RunCase{"LastDayOfThePeriodYear", advanceReturnWith({{B + "/Kz70", "31.12.2026"}}), {}},
        RunCase{"NoDate", without(validAdvanceReturn(), {B + "/Kz70"}), {}},
        // A date its format refuses is not compared.
        RunCase{"DateTheFormatRefuses",
                advanceReturnWith({{B + "/Kz70", "2025-12-31"}}),
                {refused(B + "/Kz70", "datumFormatFalsch")}}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    CrossFieldKz61, WholeRunTest,
    ::testing::Values(
        RunCase{"PositiveWithoutAcquisitions", kz61Alone("95.00"), firing({KZ61_ALONE})},
        RunCase{"NegativeWithoutAcquisitions", kz61Alone("-95.00"), firing({KZ61_ALONE})},
        // Zero is no input tax: only the zero-value hint.
        RunCase{"ZeroWithoutAcquisitions", kz61Alone("0.00"), firing({"mvk_Kamso_Kz61_Nullwertangabe_Hinweis"})},
        RunCase{"WithKz89", with(kz61Alone("95.00"), {{B + "/Kz89", "500"}}), {}},
        RunCase{"WithKz93", with(kz61Alone("95.00"), {{B + "/Kz93", "120"}}), {}},
        RunCase{"WithKz95", with(kz61Alone("95.00"), {{B + "/Kz95", "1000"}, {B + "/Kz98", "70.00"}}), {}},
        // A rejected companion is not empty.
        RunCase{"WithKz89Rejected",
                with(kz61Alone("95.00"), {{B + "/Kz89", "5OO"}}),
                {refused(B + "/Kz89", "zahlHatUngueltigeZeichen")}},
        RunCase{"ZeroWithoutCents", kz61Alone("0"), {refused(B + "/Kz61", "zahlOhneDezimalTrenner")}}),
    caseName);

}  // namespace
}  // namespace vimo_kamso_2026::testing
