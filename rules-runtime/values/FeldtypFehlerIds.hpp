// The error ids of the predefined field types: the codes their verifiers
// answer, and the ids under which the error catalogue keeps the texts of each
// type's error key.
#pragma once

namespace kelbonrules_54_0 {

// 0 is a valid value; every other code names the fault, in the type's own
// range. The catalogue holds one text per code, or one text for all codes of
// a type whose error key uses no ids.
namespace feldtypfehler {

// "BIC"
inline constexpr int BIC_FORMAT = 101;       // not the form of a BIC
inline constexpr int BIC_LAENDERCODE = 102;  // country code not accepted

// "Bundesfinanzamtsnummer"
inline constexpr int BUFANR_FORMAT = 201;     // not four digits
inline constexpr int BUFANR_UNBEKANNT = 202;  // tax office not known

// "Bundessteuernummer": any fault.
inline constexpr int BUNDESSTEUERNUMMER_UNGUELTIG = 301;

// "DATUM_MMJJ" and "DATUM_TTMMJJ": any fault.
inline constexpr int DATUM_UNGUELTIG = 401;

// "EMail": any fault.
inline constexpr int EMAIL_UNGUELTIG = 501;

// "IBAN"
inline constexpr int IBAN_FORMAT = 601;         // not country code, check digits and account
inline constexpr int IBAN_LAENDERCODE = 602;    // country not accepted
inline constexpr int IBAN_LAENDERFORMAT = 603;  // not the form of its country
inline constexpr int IBAN_PRUEFZIFFER = 604;    // wrong check digits

// "IDNr"
inline constexpr int IDNR_ZIFFERN = 701;             // not eleven digits
inline constexpr int IDNR_ZIFFERNHAEUFIGKEIT = 702;  // digits repeat as no number does
inline constexpr int IDNR_LAENGE = 703;              // not eleven characters
inline constexpr int IDNR_PRUEFZIFFER = 704;         // wrong check digit
inline constexpr int IDNR_TESTNUMMER = 705;          // a valid test number

// "Laenderkuerzel"
inline constexpr int LAENDERKUERZEL_UNBEKANNT = 801;

// "UStIdNr"
inline constexpr int USTIDNR_FORMAT = 901;     // wrong outer form
inline constexpr int USTIDNR_LAENGE_DE = 902;  // a German number without nine characters
inline constexpr int USTIDNR_ZU_KURZ = 903;    // a foreign number below five characters
inline constexpr int USTIDNR_ZU_LANG = 904;    // a foreign number above twelve characters
inline constexpr int USTIDNR_UNGUELTIG = 905;  // rejected by its country's check

// "Steuernummer", in the order of the tests.
inline constexpr int STNR_FORMAT = 1001;         // not 13 digits with "0" fifth
inline constexpr int STNR_FINANZAMT = 1002;      // tax office not known
inline constexpr int STNR_BEZIRK = 1003;         // district 0
inline constexpr int STNR_NEGATIVMUSTER = 1004;  // a negative pattern matches
inline constexpr int STNR_PRUEFZIFFER = 1005;    // wrong check digit or unknown procedure

// "deutscheUStIdNr"
inline constexpr int DEUTSCHE_USTIDNR_LAENGE = 1101;     // not nine characters
inline constexpr int DEUTSCHE_USTIDNR_FORMAT = 1102;     // not nine digits without a leading 0
inline constexpr int DEUTSCHE_USTIDNR_UNGUELTIG = 1103;  // wrong check digit

// "EinheitswertAktenzeichen", in the order of the tests (1606 before 1603).
inline constexpr int EWAZ_FORMAT = 1601;       // state, length, digits or the state's own rules
inline constexpr int EWAZ_FINANZAMT = 1602;    // tax office not admitted
inline constexpr int EWAZ_PRUEFZIFFER = 1603;  // wrong check digit, or a fault of the tax-number check
inline constexpr int EWAZ_ARTZIFFER = 1606;    // wrong kind digit

// "WirtschaftsIdentifikationsnummer"
inline constexpr int WIDNR_FORMAT = 1701;     // not "DE" and nine digits
inline constexpr int WIDNR_UNGUELTIG = 1702;  // wrong check digit

// "StrafAktenzeichen"
inline constexpr int STRAFAZ_FORMAT = 1801;       // not the form of the file number
inline constexpr int STRAFAZ_PRUEFZIFFER = 1802;  // wrong check digit
inline constexpr int STRAFAZ_FINANZAMT = 1803;    // tax office not known

// "WirtschaftsIdentifikationsnummerU"
inline constexpr int WIDNRU_FORMAT = 1901;     // not the number, a hyphen and five digits
inline constexpr int WIDNRU_UNGUELTIG = 1902;  // wrong check digit

// "IBANinternational"
inline constexpr int IBANINT_FORMAT = 2001;         // not country code, check digits and account
inline constexpr int IBANINT_LAENDERFORMAT = 2002;  // not the form of its country
inline constexpr int IBANINT_PRUEFZIFFER = 2003;    // wrong check digits

}  // namespace feldtypfehler

}  // namespace kelbonrules_54_0
