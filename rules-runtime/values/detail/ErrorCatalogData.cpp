/*
 * Holds the texts of the field errors as two constant tables and gives them out as spans. The
 * first table lists the errors: runtime errors, then those of the predefined field types, then
 * rows that only document. The second explains the placeholders in angle brackets that the error
 * texts contain. The tables are tied together only by the spelling of those placeholders, which
 * the compiler does not check. Nothing is filled in here; the texts leave with their placeholders
 * still in them.
 */
#include "rules-runtime/values/detail/ErrorCatalogData.hpp"

#include "rules-runtime/values/DefaultFehlerLookup.hpp"
#include "rules-runtime/values/FeldtypFehlerIds.hpp"

namespace kelbonrules_54_0::detail {

namespace {

using namespace feldtypfehler;

// Rows of this kind carry the ids 1 to 97, in order and without gaps. The error name is not a key:
// it is empty in some rows, such as 1 to 5, and shared in others. Rows 71 to 76 share one name and
// cover three failures (no such day in the month, bad month, no leap year), first for the start
// date (71 to 73) and then for the end date (74 to 76). The type name is null in rows 77 to 96,
// which are not bound to one field type, and is set again in row 97.
constexpr CatalogIdKind Rt = CatalogIdKind::Runtime;
// Ids of this kind belong to a number space of their own, so an id identifies a row only together
// with its kind. One error name can cover several ids: the four IBAN rows are all "ungueltigeIBAN"
// and differ in id and text. The three StrafAktenzeichen rows even share their text, which leaves
// the id as the only difference. Long texts are split into adjacent literals that the compiler
// joins: a piece must end with the space before the next word, and a comma between two pieces
// would start a new field.
constexpr CatalogIdKind Ft = CatalogIdKind::FeldtypVordefiniert;
// Rows of this kind have 0 in the id column, so the number tells nothing about them. They are the
// ones that fill the explanation column; beside it, either the error name or the text may be
// empty, but not both. Some texts repeat that of a runtime row word for word: the row "Zahl ohne
// Vorzeichen" has the text of runtime error 7. A change to such a runtime text therefore has to be
// made here as well to keep the two in step.
constexpr CatalogIdKind Doc = CatalogIdKind::None;
// Stands in the id column of predefined types that do not tell their errors apart by id, such as
// Email and Steuernummer. Several rows carry it, so a search by kind and id alone cannot single
// one out; the type name or the error name has to decide. IDNummer has both sorts: its test number
// row has an id of its own, its general row this value.
constexpr int NO_IDS = IFeldtypVordefiniertFehlerIds::ERRORKEY_VERWENDET_KEINE_FEHLERIDS;

// Runtime and predefined-type entries carry no explanation of their own.
constexpr CatalogEntry kEntries[] = {
    // Runtime formal errors, by RuntimeFormalErrorEnum value.
    {Rt, 1, "Zahl", "", "", "Das Feld '$<FeldSchluessel>$' darf nur einen ganzzahligen Wert enthalten."},
    {Rt, 2, "Zahl", "", "",
     "Das Feld '$<FeldSchluessel>$' muss vom Format '0<DezimalTrenner><Nullen>' mit genau <AnzahlNachkommastellen> "
     "Nachkommastellen sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {Rt, 3, "Zahl", "", "",
     "Das Feld '$<FeldSchluessel>$' muss vom Format '0<DezimalTrenner><Nullen>' oder '-0<DezimalTrenner><Nullen>' mit "
     "genau <AnzahlNachkommastellen> Nachkommastellen sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht "
     "zulässig."},
    {Rt, 4, "Zahl", "", "",
     "Das Feld '$<FeldSchluessel>$' muss eine Zahl mit <AnzahlNachkommastellen> bis <AnzahlNachkommastellenBis> "
     "Nachkommastellen sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {Rt, 5, "Zahl", "", "",
     "Das Feld '$<FeldSchluessel>$' muss eine Zahl sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {Rt, 6, "Zahl", "stelligkeitZuLang", "",
     "Das Feld '$<FeldSchluessel>$' darf nur maximal <MaxLaenge> Stellen umfassen."},
    {Rt, 7, "Zahl", "zahlMitVorzeichen", "",
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Werte müssen ohne Vorzeichen eingetragen werden."},
    {Rt, 8, "Zahl", "", "",
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Wert <NullWert> sowie positive Werte müssen ohne "
     "Vorzeichen eingetragen werden."},
    {Rt, 9, "Zahl", "zahlHatDezimalTrenner", "",
     "Das Feld '$<FeldSchluessel>$' darf nur einen ganzzahligen Wert enthalten."},
    {Rt, 10, "Zahl", "zahlNullEnthaeltVorzeichen", "",
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Wert <NullWert> sowie positive Werte müssen ohne "
     "Vorzeichen eingetragen werden."},
    {Rt, 11, "Zahl", "", "",
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Vorkommastellen enthalten."},
    {Rt, 12, "Zahl", "", "",
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Vorkommastellen und ein negatives Vorzeichen "
     "enthalten."},
    {Rt, 13, "Zahl", "", "", "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Stellen enthalten."},
    {Rt, 14, "Zahl", "", "",
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Stellen und ein negatives Vorzeichen "
     "enthalten."},
    {Rt, 15, "Zahl", "", "", "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss größer als 0 sein."},
    {Rt, 16, "Zahl", "", "", "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss ungleich 0 sein."},
    {Rt, 17, "Zahl", "zahlHatFuehrendeNullen", "", "Im Feld '$<FeldSchluessel>$' sind führende Nullen nicht zulässig."},
    {Rt, 18, "Zahl", "zahlZuKurz", "", "Das Feld '$<FeldSchluessel>$' muss mindestens <MinLaenge> Zeichen enthalten."},
    {Rt, 19, "Zahl", "zahlZuLang", "", "Das Feld '$<FeldSchluessel>$' darf maximal <MaxLaenge> Zeichen enthalten."},
    {Rt, 20, "Zahl", "zahlZuKlein", "",
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss größer oder gleich <MinWert> sein."},
    {Rt, 21, "Zahl", "zahlZuGross", "",
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss kleiner oder gleich <MaxWert> sein."},
    {Rt, 22, "Geldbetrag ohne Cent", "", "",
     "Feld '$<FeldSchluessel>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma "
     "eingetragen werden. Negative Geldbeträge sind nicht zulässig."},
    {Rt, 23, "Geldbetrag ohne Cent", "", "",
     "Feld '$<FeldSchluessel>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma "
     "eingetragen werden. Negativen Geldbeträgen ist ein negatives Vorzeichen voranzustellen."},
    {Rt, 24, "Geldbetrag ohne Cent", "zahlMitVorzeichen", "",
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden."},
    {Rt, 25, "Geldbetrag ohne Cent", "", "",
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen "
     "eingetragen werden."},
    {Rt, 26, "Geldbetrag ohne Cent", "zahlNullEnthaeltVorzeichen", "",
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen "
     "eingegeben werden."},
    {Rt, 27, "Geldbetrag ohne Cent", "", "",
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Stellen enthalten."},
    {Rt, 28, "Geldbetrag ohne Cent", "", "",
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Stellen und ein negatives Vorzeichen "
     "enthalten."},
    {Rt, 29, "Geldbetrag ohne Cent", "zahlHatFuehrendeNullen", "",
     "Im Feld '$<FeldSchluessel>$' sind führende Nullen nicht zulässig."},
    {Rt, 30, "Geldbetrag ohne Cent", "zahlZuKurz", "",
     "Das Feld '$<FeldSchluessel>$' muss mindestens <MinLaenge> Zeichen enthalten."},
    {Rt, 31, "Geldbetrag ohne Cent", "zahlZuLang", "",
     "Das Feld '$<FeldSchluessel>$' darf maximal <MaxLaenge> Zeichen enthalten."},
    {Rt, 32, "Geldbetrag ohne Cent", "zahlZuKlein", "",
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss größer oder gleich <MinWert> sein."},
    {Rt, 33, "Geldbetrag ohne Cent", "zahlZuGross", "",
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss kleiner oder gleich <MaxWert> sein."},
    {Rt, 34, "Geldbetrag mit Cent", "", "",
     "Feld '$<FeldSchluessel>$': Geldbeträge müssen vom Format '0<DezimalTrenner>00' mit genau 2 Nachkommastellen "
     "sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {Rt, 35, "Geldbetrag mit Cent", "", "",
     "Feld '$<FeldSchluessel>$': Geldbeträge müssen vom Format '0<DezimalTrenner>00' oder '-0<DezimalTrenner>00' mit "
     "genau 2 Nachkommastellen sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {Rt, 36, "Geldbetrag mit Cent", "zahlMitVorzeichen", "",
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden."},
    {Rt, 37, "Geldbetrag mit Cent", "", "",
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Betrag 0<DezimalTrenner>00 sowie positive Beträge müssen "
     "ohne Vorzeichen eingetragen werden."},
    {Rt, 38, "Geldbetrag mit Cent", "zahlNullEnthaeltVorzeichen", "",
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Betrag 0<DezimalTrenner>00 sowie positive Beträge müssen "
     "ohne Vorzeichen eingegeben werden."},
    {Rt, 39, "Geldbetrag mit Cent", "", "",
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Vorkommastellen enthalten."},
    {Rt, 40, "Geldbetrag mit Cent", "", "",
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Vorkommastellen und ein negatives Vorzeichen "
     "enthalten."},
    {Rt, 41, "Geldbetrag mit Cent", "zahlHatFuehrendeNullen", "",
     "Im Feld '$<FeldSchluessel>$' sind führende Nullen nicht zulässig."},
    {Rt, 42, "Geldbetrag mit Cent", "zahlZuKurz", "",
     "Das Feld '$<FeldSchluessel>$' muss mindestens <MinLaenge> Zeichen enthalten."},
    {Rt, 43, "Geldbetrag mit Cent", "zahlZuLang", "",
     "Das Feld '$<FeldSchluessel>$' darf maximal <MaxLaenge> Zeichen enthalten."},
    {Rt, 44, "Geldbetrag mit Cent", "zahlZuKlein", "",
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss größer oder gleich <MinWert> sein."},
    {Rt, 45, "Geldbetrag mit Cent", "zahlZuGross", "",
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss kleiner oder gleich <MaxWert> sein."},
    {Rt, 46, "String", "stringZuKurz", "",
     "Das Feld '$<FeldSchluessel>$' muss mindestens <MinLaenge> Zeichen enthalten."},
    {Rt, 47, "String", "stringZuLang", "", "Das Feld '$<FeldSchluessel>$' darf maximal <MaxLaenge> Zeichen enthalten."},
    {Rt, 48, "String", "stringMitNewline", "", "Das Feld '$<FeldSchluessel>$' darf keine Zeilenumbrüche enthalten."},
    {Rt, 49, "JaNein", "feldJaNeinFalsch", "",
     "'$<FeldSchluessel>$': Unzulässiges Zeichen: Es darf nur '<WahrWert>' (für Ja) oder '<FalschWert>' (für Nein) "
     "eingetragen werden."},
    {Rt, 50, "Ja", "feldJaFalsch", "",
     "'$<FeldSchluessel>$': Unzulässiges Zeichen: Es darf nur '<WahrWert>' (für Ja) eingetragen werden."},
    {Rt, 51, "Datum", "datumFormatFalsch", "",
     "'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein."},
    {Rt, 52, "Datum", "datumFalsch", "",
     "'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein. Es sind nur Daten ab dem 16.10.1583 "
     "erlaubt. Falls ein älteres Datum zutreffend ist, tragen Sie bitte hilfsweise den 16.10.1583 als Datum ein."},
    {Rt, 53, "Datum", "datumFalsch", "",
     "'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein. Es sind nur Daten nach dem Jahr 1900 "
     "erlaubt."},
    {Rt, 54, "Datum", "datumFormatFalsch", "",
     "'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein. '<Datumwert>' ist kein gültiges "
     "Datum, weil es den Tag '<DatumwertTag>' im gewählten Monat nicht gibt."},
    {Rt, 55, "Datum", "datumFormatFalsch", "",
     "'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein. '<DatumwertMonat>' ist keine gültige "
     "Monatsangabe."},
    {Rt, 56, "Datum", "datumFormatFalsch", "",
     "'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein. '<Datumwert>' ist keine gültige "
     "Tagesangabe, weil <DatumwertJahr> kein Schaltjahr ist."},
    {Rt, 57, "Datum", "datumFalsch", "",
     "'$<FeldSchluessel>$': Es wurde '00' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss."},
    {Rt, 58, "Datum", "datumFalsch", "",
     "'$<FeldSchluessel>$': Es wurde '0' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss."},
    {Rt, 59, "Datum", "datumFalsch", "",
     "'$<FeldSchluessel>$': Es wurde '0000' für das Jahr spezifiziert, obwohl eine Jahresangabe erfolgen muss."},
    {Rt, 60, "Datum", "datumFalsch", "",
     "'$<FeldSchluessel>$': Es wurde '00' für den Monat spezifiziert, daher muss '00' für den Tag spezifiziert "
     "werden."},
    {Rt, 61, "Datum", "datumFalsch", "",
     "'$<FeldSchluessel>$': Es wurde '0' für den Monat spezifiziert. Dies ist nicht zulässig."},
    {Rt, 62, "Datum", "datumFalsch", "",
     "'$<FeldSchluessel>$': Es wurde '0000' für das Jahr spezifiziert, daher muss '00' für den Tag und '00' für den "
     "Monat spezifiziert werden."},
    {Rt, 63, "Datum", "datumFalsch", "",
     "'$<FeldSchluessel>$': Es wurde '0' für den Monat spezifiziert, obwohl eine genaue Monatsangabe oder die Angabe "
     "'00' erfolgen muss."},
    {Rt, 64, "Datum", "datumFalsch", "",
     "'$<FeldSchluessel>$': Es wurde '0' für den Tag spezifiziert, obwohl eine genaue Tagesangabe oder die Angabe '00' "
     "erfolgen muss."},
    {Rt, 65, "Datum", "datumFalsch", "",
     "'$<FeldSchluessel>$': Es wurde '0' für den Tag spezifiziert, obwohl die Angabe '00' erfolgen muss."},
    {Rt, 66, "Datum", "datumFalsch", "",
     "'$<FeldSchluessel>$': Es wurde '0' für den Monat spezifiziert, obwohl die Angabe '00' erfolgen muss."},
    {Rt, 67, "DatumBereich", "datumBereichFormatFalsch", "",
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein."},
    {Rt, 68, "DatumBereich", "datumBereichNichtGueltig", "",
     "Der Datumsbereich im Feld '$<FeldSchluessel>$' beschreibt kein gültiges Datumsintervall, da das Ende des "
     "Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: <Datumsbereichsformat>)."},
    {Rt, 69, "DatumBereich", "datumBereichDatumFalsch", "",
     "Datumsangaben für das Feld '$<FeldSchluessel>$' dürfen nicht vor dem 16.10.1583 liegen. Falls ein älteres Datum "
     "zutreffend ist, tragen Sie bitte hilfsweise den 16.10.1583 als Datum ein. (Erforderliches Format: "
     "<Datumsbereichsformat>)."},
    {Rt, 70, "DatumBereich", "datumBereichDatumFalsch", "",
     "Datumsangaben für das Feld '$<FeldSchluessel>$' dürfen nicht vor dem Jahr 1900 liegen. (Erforderliches Format: "
     "<Datumsbereichsformat>)."},
    {Rt, 71, "DatumBereich", "datumBereichFormatFalsch", "",
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Startdatum: "
     "'<Datumwert>' ist kein gültiges Datum, weil es den Tag '<DatumwertTag>' im gewählten Monat nicht gibt."},
    {Rt, 72, "DatumBereich", "datumBereichFormatFalsch", "",
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Startdatum: "
     "'<DatumwertMonat>' ist keine gültige Monatsangabe."},
    {Rt, 73, "DatumBereich", "datumBereichFormatFalsch", "",
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Startdatum: "
     "'<Datumwert>' ist keine gültige Tagesangabe, weil <DatumwertJahr> kein Schaltjahr ist."},
    {Rt, 74, "DatumBereich", "datumBereichFormatFalsch", "",
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Enddatum: "
     "'<Datumwert>' ist kein gültiges Datum, weil es den Tag '<DatumwertTag>' im gewählten Monat nicht gibt."},
    {Rt, 75, "DatumBereich", "datumBereichFormatFalsch", "",
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Enddatum: "
     "'<DatumwertMonat>' ist keine gültige Monatsangabe."},
    {Rt, 76, "DatumBereich", "datumBereichFormatFalsch", "",
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Enddatum: "
     "'<Datumwert>' ist keine gültige Tagesangabe, weil <DatumwertJahr> kein Schaltjahr ist."},
    {Rt, 77, nullptr, "zuKleineLfdNummer", "",
     "Das Feld '$<FeldName>$' befindet sich auf einem Vordruck mit ungültiger Nummer."},
    {Rt, 78, nullptr, "zuGrosseLfdNummer", "",
     "Laufende Nummer für das Feld '$<FeldSchluessel>$' ist größer als die maximal erlaubte laufende Nummer."},
    {Rt, 79, nullptr, "zuKleineZeile", "", "Das Feld '$<FeldName>$' hat eine ungültige Zeilennummer."},
    {Rt, 80, nullptr, "zuGrosseZeile", "",
     "Zeilenangabe für das Feld '$<FeldSchluessel>$' ist größer als die maximal erlaubte Zeilenangabe."},
    {Rt, 81, nullptr, "zuKleinerUsb", "", "Das Feld '$<FeldName>$' hat einen ungültigen USB."},
    {Rt, 82, nullptr, "zuGrosserUsb", "",
     "Der angegebene USB für das Feld '$<FeldSchluessel>$' ist größer als der maximal erlaubte USB."},
    {Rt, 83, nullptr, "keinUsbAngegeben", "",
     "Für das Feld '$<FeldSchluessel>$' wurde kein oder ein ungültiger USB angegeben."},
    {Rt, 84, nullptr, "usbAngegebenBeiMaxUsbNull", "",
     "Für das Feld '$<FeldSchluessel>$' wurde ein USB angegeben, obwohl es auf einem Vordruck ohne USB liegt."},
    {Rt, 85, nullptr, "feldLeer", "", "Der Wert des Feldes '$<FeldSchluessel>$' darf kein Leerstring sein."},
    {Rt, 86, nullptr, "wertZuLang", "",
     "Der Wert des Feldes '$<FeldSchluessel>$' überschreitet die maximal erlaubte Anzahl an Zeichen."},
    {Rt, 87, nullptr, "fuehrendesBlank", "",
     "Der Wert des Feldes '$<FeldSchluessel>$' darf nicht mit einem Leerzeichen beginnen."},
    {Rt, 88, nullptr, "nachfolgendesBlank", "",
     "Der Wert des Feldes '$<FeldSchluessel>$' darf nicht mit einem Leerzeichen enden."},
    {Rt, 89, nullptr, "feldUnbekannt", "",
     "Das Feld '$<FeldName>$' wird im angegebenen Veranlagungszeitraum bzw. bei der angegebenen Veranlagungsart nicht "
     "unterstützt."},
    {Rt, 90, nullptr, "ZeichenNichtImZeichensatz", "",
     "Das Feld '$<FeldSchluessel>$' enthält ein oder mehrere ungültige Zeichen."},
    {Rt, 91, nullptr, "falscheAnzahlIndices", "",
     "Für das Feld '$<FeldPfadname>$' wurden <AnzahlIndicesAngegeben> Indices spezifiziert, aber "
     "<AnzahlIndicesErwartet> Indices erwartet."},
    {Rt, 92, nullptr, "zuKleineKontextnummer", "",
     "Die Instanznummer für Kontext '$<KontextName>$' wurde mit <KontextIndexAngegeben> spezifiziert, es sind aber nur "
     "Zahlen größer 0 erlaubt."},
    {Rt, 93, nullptr, "zuGrosseKontextnummer", "",
     "Die Instanznummer für Kontext '$<KontextName>$' wurde mit <KontextIndexAngegeben> spezifiziert, es sind aber "
     "maximal <MaxKontextIndex> erlaubt."},
    {Rt, 94, nullptr, "mandatoryField", "", "'$<FeldName>$': Das Feld muss angegeben werden."},
    {Rt, 95, nullptr, "uniqueIndex", "", "'$<FeldName>$': Die Werte des Feldes müssen eindeutig sein."},
    {Rt, 96, nullptr, "solitaryIndex", "",
     "Sie haben angegeben, dass Sie Angaben für '$<FeldName>.Wert$' machen möchten, haben aber außer der Angabe im "
     "Feld '$<FeldName>$' keine weiteren Angaben getätigt."},
    {Rt, 97, "Enumeration", "stringFalschesMuster", "", "Das Feld '$<FeldName>$' enthält einen ungültigen Wert."},
    // Errors of the predefined field types.
    {Ft, NO_IDS, "Email", "ungueltigeEmail", "", "Feld '$<FeldSchluessel>$': ungültige E-Mail-Adresse."},
    {Ft, IDNR_TESTNUMMER, "IDNummer", "testIDNummer", "",
     "Feld '$<FeldSchluessel>$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen."},
    {Ft, NO_IDS, "IDNummer", "ungueltigeIDNummer", "", "Feld '$<FeldSchluessel>$': Ungültige Identifikationsnummer."},
    {Ft, IBAN_FORMAT, "IBAN", "ungueltigeIBAN", "",
     "Feld '$<FeldSchluessel>$': Ungültige IBAN: IBAN muss aus zweistelligem Ländercode gefolgt von zweistelliger "
     "Prüfziffer gefolgt von der Basic Bank Account Number bestehen. Achten Sie auch darauf, keine Leerzeichen "
     "einzugeben."},
    {Ft, IBAN_LAENDERCODE, "IBAN", "ungueltigeIBAN", "",
     "Feld '$<FeldSchluessel>$': Ungültige IBAN: Der angegebene Ländercode ist ungültig oder wird aktuell im "
     "KELBON-Verfahren nicht unterstützt."},
    {Ft, IBAN_LAENDERFORMAT, "IBAN", "ungueltigeIBAN", "",
     "Feld '$<FeldSchluessel>$': Ungültige IBAN: Die angegebene IBAN entspricht nicht dem für das angegebene Land "
     "definierten formalen Aufbau der IBAN."},
    {Ft, IBAN_PRUEFZIFFER, "IBAN", "ungueltigeIBAN", "",
     "Feld '$<FeldSchluessel>$': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu einer "
     "abweichenden Prüfziffer."},
    {Ft, BIC_FORMAT, "BIC", "ungueltigeBIC", "",
     "Feld '$<FeldSchluessel>$': Ungültiger BIC: Der formale Aufbau des angegebenen BIC ist ungültig."},
    {Ft, BIC_LAENDERCODE, "BIC", "ungueltigeBIC", "",
     "Feld '$<FeldSchluessel>$': Ungültiger BIC: Der angegebene Ländercode ist ungültig oder wird aktuell im "
     "KELBON-Verfahren nicht unterstützt."},
    {Ft, BUFANR_FORMAT, "Bundesfinanzamtsnummer", "ungueltigeBundesfinanzamtsnummer", "",
     "Feld '$<FeldSchluessel>$': Ungültige Bundesfinanzamtsnummer: Der formale Aufbau der angegebenen "
     "Bundesfinanzamtsnummer ist ungültig. Die Bundesfinanzamtsnummer ist als vierstellige Zahl anzugeben."},
    {Ft, BUFANR_UNBEKANNT, "Bundesfinanzamtsnummer", "ungueltigeBundesfinanzamtsnummer", "",
     "Feld '$<FeldSchluessel>$': Ungültige Bundesfinanzamtsnummer: Die Bundesfinanzamtsnummer ist ungültig oder wird "
     "aktuell im KELBON-Verfahren nicht unterstützt."},
    {Ft, NO_IDS, "Länderkürzel", "ungueltigesLaenderkuerzel", "",
     "Feld '$<FeldSchluessel>$': Ungültiges Länderkürzel: Das Länderkürzel ist ungültig oder wird aktuell im "
     "KELBON-Verfahren nicht unterstützt."},
    {Ft, USTIDNR_FORMAT, "UStIDNr", "ungueltigeUStIDNr", "",
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die "
     "UStIDNr muss mit zwei Großbuchstaben beginnen, dem Länderkürzel. Die folgenden Zeichen können Kleinbuchstaben, "
     "Großbuchstaben, Ziffern oder die Sonderzeichen '+' und '*', jedoch keine anderen Sonderzeichen, keine "
     "Leerzeichen und keine Umlaute sein."},
    {Ft, USTIDNR_LAENGE_DE, "UStIDNr", "ungueltigeUStIDNr", "",
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In "
     "Deutschland muss die UStIDNr nach dem zweistelligen Länderkürzel genau 9 Zeichen enthalten."},
    {Ft, USTIDNR_ZU_KURZ, "UStIDNr", "ungueltigeUStIDNr", "",
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die "
     "UStIDNr muss nach dem zweistelligen Länderkürzel mindestens 5 Zeichen enthalten."},
    {Ft, USTIDNR_ZU_LANG, "UStIDNr", "ungueltigeUStIDNr", "",
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die "
     "UStIDNr darf nach dem zweistelligen Länderkürzel maximal 12 Zeichen enthalten."},
    {Ft, USTIDNR_UNGUELTIG, "UStIDNr", "ungueltigeUStIDNr", "",
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist ungültig."},
    {Ft, NO_IDS, "Steuernummer", "ungueltigeSteuernummer", "",
     "Feld '$<FeldSchluessel>$': Sie haben eine ungültige Steuernummer angegeben."},
    {Ft, NO_IDS, "Bundesteuernummer", "ungueltigeBundessteuernummer", "",
     "Feld '$<FeldSchluessel>$': Sie haben eine ungültige Bundessteuernummer angegeben."},
    {Ft, DEUTSCHE_USTIDNR_FORMAT, "deutscheUStIDNr", "ungueltigeDeutscheUStIDNr", "",
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In "
     "Deutschland besteht die UStIDNr aus 9 Ziffern, wobei die erste Ziffer von 0 verschieden ist."},
    {Ft, DEUTSCHE_USTIDNR_LAENGE, "deutscheUStIDNr", "ungueltigeDeutscheUStIDNr", "",
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In "
     "Deutschland muss die UStIDNr genau 9 Ziffern enthalten."},
    {Ft, DEUTSCHE_USTIDNR_UNGUELTIG, "deutscheUStIDNr", "ungueltigeDeutscheUStIDNr", "",
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist ungültig."},
    {Ft, NO_IDS, "Datum 'MM.JJ'", "ungueltigesDatumMMJJ", "",
     "Das Datum im Feld '$<FeldSchluessel>$' ist nicht gültig. (Erforderliches Format: MM.JJ)."},
    {Ft, NO_IDS, "Datum 'TT.MM.JJ'", "ungueltigesDatumTTMMJJ", "",
     "Das Datum im Feld '$<FeldSchluessel>$' ist nicht gültig. (Erforderliches Format: TT.MM.JJ)."},
    {Ft, NO_IDS, "EinheitswertAktenzeichen", "ungueltigesEinheitswertAktenzeichen", "",
     "Feld '$<FeldSchluessel>$': Sie haben ein ungültiges Aktenzeichen angegeben."},
    {Ft, WIDNR_FORMAT, "WirtschaftsIdentifikationsnummer", "ungueltigeWirtschaftsIdentifikationsnummer", "",
     "Feld '$<FeldSchluessel>$': Ungültige Wirtschafts-Identifikationsnummer: Der formale Aufbau der angegebenen "
     "Wirtschafts-Identifikationsnummer ist ungültig. Die Wirtschafts-Identifikationsnummer muss nach dem Präfix DE "
     "genau 9 Ziffern enthalten."},
    {Ft, WIDNR_UNGUELTIG, "WirtschaftsIdentifikationsnummer", "ungueltigeWirtschaftsIdentifikationsnummer", "",
     "Feld '$<FeldSchluessel>$': Ungültige Wirtschafts-Identifikationsnummer: Die angegebene "
     "Wirtschafts-Identifikationsnummer ist ungültig."},
    {Ft, STRAFAZ_FORMAT, "StrafAktenzeichen", "ungueltigesStrafAktenzeichen", "",
     "Feld '$<FeldSchluessel>$': Ungültiges Straf-Aktenzeichen."},
    {Ft, STRAFAZ_PRUEFZIFFER, "StrafAktenzeichen", "ungueltigesStrafAktenzeichen", "",
     "Feld '$<FeldSchluessel>$': Ungültiges Straf-Aktenzeichen."},
    {Ft, STRAFAZ_FINANZAMT, "StrafAktenzeichen", "ungueltigesStrafAktenzeichen", "",
     "Feld '$<FeldSchluessel>$': Ungültiges Straf-Aktenzeichen."},
    {Ft, WIDNRU_FORMAT, "WirtschaftsIdentifikationsnummerU", "ungueltigeWirtschaftsIdentifikationsnummerU", "",
     "Feld '$<FeldSchluessel>$': Ungültige Wirtschafts-Identifikationsnummer mit Unterscheidungsnummer: Der formale "
     "Aufbau der angegebenen Wirtschafts-Identifikationsnummer mit Unterscheidungsnummer ist ungültig. Die "
     "Wirtschafts-Identifikationsnummer muss mit DE beginnen, dann müssen 9 Ziffern, ein Bindestrich und die "
     "5-stellige Unterscheidungsnummer folgen."},
    {Ft, WIDNRU_UNGUELTIG, "WirtschaftsIdentifikationsnummerU", "ungueltigeWirtschaftsIdentifikationsnummerU", "",
     "Feld '$<FeldSchluessel>$': Ungültige Wirtschafts-Identifikationsnummer mit Unterscheidungsnummer: Die angegebene "
     "Wirtschafts-Identifikationsnummer mit Unterscheidungsnummer ist ungültig."},
    {Ft, IBANINT_FORMAT, "IBANinternational", "ungueltigeIBANinternational", "",
     "Feld '$<FeldSchluessel>$': Ungültige IBAN (International): IBAN (International) muss aus zweistelligem "
     "Ländercode gefolgt von zweistelliger Prüfziffer gefolgt von der Basic Bank Account Number bestehen. Achten Sie "
     "auch darauf, keine Leerzeichen einzugeben."},
    {Ft, IBANINT_LAENDERFORMAT, "IBANinternational", "ungueltigeIBANinternational", "",
     "Feld '$<FeldSchluessel>$': Ungültige IBAN (International): Die angegebene IBAN (International) entspricht nicht "
     "dem für das angegebene Land definierten formalen Aufbau der IBAN."},
    {Ft, IBANINT_PRUEFZIFFER, "IBANinternational", "ungueltigeIBANinternational", "",
     "Feld '$<FeldSchluessel>$': Ungültige IBAN (International): Die Prüfziffernberechnung zur angegebenen IBAN "
     "(International) führt zu einer abweichenden Prüfziffer."},
    // Documentation only: neither id, not loaded.
    {Doc, 0, "Zahl", "zahlMitPlus", "Wert ist eine Zahl, aber mit einem Plus-Vorzeichen", ""},
    {Doc, 0, "Zahl", "", "Zahl ohne Vorzeichen",
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Werte müssen ohne Vorzeichen eingetragen werden."},
    {Doc, 0, "Zahl", "zahlOhneDezimalTrenner", "Zahl hat keinen Dezimaltrenner, obwohl mit Dezimaltrenner definiert.",
     ""},
    {Doc, 0, "Zahl", "zahlFalscheAnzahlNachkommastellen",
     "Zahl hat falsche Anzahl Nachkommastellen. Es wurde ein Bereich Von-Bis für die Nachkommastellen definiert und "
     "die Anzahl der Nachkommastellen ist nicht in diesem Bereich.",
     ""},
    {Doc, 0, "Zahl", "zahlHatUngueltigeZeichen", "Wert enthält ein ungültiges Zeichen", ""},
    {Doc, 0, "Zahl", "zahlZuvieleVorkommastellen", "Zahl hat zu viele Vorkommastellen", ""},
    {Doc, 0, "Zahl", "zahlIstNull", "Zahl ist 0 obwohl ohne 0 definiert.", ""},
    {Doc, 0, "Geldbetrag ohne Cent", "zahlHatUngueltigeZeichen", "GeldBetragOhneCent hat ein ungültiges Zeichen", ""},
    {Doc, 0, "Geldbetrag ohne Cent", "", "GeldbetragOhneCent ohne Vorzeichen",
     "Feld '$<FeldSchluessel>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma "
     "eingetragen werden. Negative Geldbeträge sind nicht zulässig."},
    {Doc, 0, "Geldbetrag ohne Cent", "", "GeldbetragOhneCent NurMinusVorzeichen",
     "Feld '$<FeldSchluessel>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma "
     "eingetragen werden. Negativen Geldbeträgen ist ein negatives Vorzeichen voranzustellen."},
    {Doc, 0, "Geldbetrag ohne Cent", "stelligkeitZuLang",
     "Die Summe der Vorkomma- und Nachkommastellen ist größer als die angegebene maximale Länge oder als 15.",
     "Das Feld '$<FeldSchluessel>$' darf nur maximal <MaxLaenge> Stellen umfassen."},
    {Doc, 0, "Geldbetrag ohne Cent", "zahlHatDezimalTrenner",
     "GeldBetragOhneCent hat Dezimaltrenner, obwohl ohne Dezimaltrenner definiert.", ""},
    {Doc, 0, "Geldbetrag ohne Cent", "zahlMitPlus", "GeldBetragOhneCent ist Zahl, aber mit einem Plus-Vorzeichen", ""},
    {Doc, 0, "Geldbetrag ohne Cent", "", "GeldbetragOhneCent ohne Vorzeichen",
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden."},
    {Doc, 0, "Geldbetrag ohne Cent", "zahlZuvieleVorkommastellen", "GeldBetragOhneCent hat zu viele Vorkommastellen",
     ""},
    {Doc, 0, "Geldbetrag ohne Cent", "zahlIstNull", "GeldBetragOhneCent ist 0 obwohl ohne Null definiert.", ""},
    {Doc, 0, "Geldbetrag ohne Cent", "", "GeldbetragOhneCent ohne Vorzeichen",
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss größer als 0 sein."},
    {Doc, 0, "Geldbetrag ohne Cent", "", "GeldbetragOhneCent NurMinusVorzeichen",
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss ungleich 0 sein."},
    {Doc, 0, "Geldbetrag mit Cent", "stelligkeitZuLang",
     "Die Summe der Vorkomma- und Nachkommastellen ist größer als die angegebene maximale Länge oder als 15.",
     "Das Feld '$<FeldSchluessel>$' darf nur maximal <MaxLaenge> Stellen umfassen."},
    {Doc, 0, "Geldbetrag mit Cent", "zahlMitPlus", "GeldBetragMitCent ist Zahl, aber mit einem Plus-Vorzeichen", ""},
    {Doc, 0, "Geldbetrag mit Cent", "", "GeldbetragMitCent ohne Vorzeichen",
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden."},
    {Doc, 0, "Geldbetrag mit Cent", "zahlOhneDezimalTrenner", "GeldBetragMitCent hat keinen Dezimaltrenner", ""},
    {Doc, 0, "Geldbetrag mit Cent", "zahlFalscheAnzahlNachkommastellen",
     "GeldBetragMitCent hat falsche Anzahl Nachkommastellen.", ""},
    {Doc, 0, "Geldbetrag mit Cent", "zahlHatUngueltigeZeichen", "GeldBetragMitCent hat ein ungültiges Zeichen", ""},
    {Doc, 0, "Geldbetrag mit Cent", "zahlZuvieleVorkommastellen", "Zahl hat zu viele Vorkommastellen", ""},
    {Doc, 0, "Geldbetrag mit Cent", "zahlIstNull", "GeldBetragMitCent ist null obwohl ohne Null definiert.", ""},
    {Doc, 0, "Geldbetrag mit Cent", "", "GeldbetragMitCent ohne Vorzeichen",
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss größer als 0 sein."},
    {Doc, 0, "Geldbetrag mit Cent", "", "GeldbetragMitCent mit Vorzeichen",
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss ungleich 0 sein."},
    {Doc, 0, "String", "stringFalschesMuster", "String entspricht nicht dem vorgegebenen Muster",
     "Der Fehlertext für diese Fehler-ID variiert je nach Feld und wird der jeweiligen Dokumentation entnommen."},
    {Doc, 0, "DatumBereich", "datumBereichTrennerFehlt", "Der Feldwert entspricht nicht dem definierten Datumsformat",
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein."},
    {Doc, 0, "NichtAbgeschlosseneEnumeration", "stringZuLang", "String ist länger als die maximale Länge",
     "Das Feld '$<FeldSchluessel>$' darf maximal <MaxLaenge> Zeichen enthalten."},
    {Doc, 0, "NichtAbgeschlosseneEnumeration", "stringMitNewline", "Im String ist ein Zeilenumbruch enthalten",
     "Das Feld '$<FeldSchluessel>$' darf keine Zeilenumbrüche enthalten."},
};

// Each placeholder used in the error texts above has a row here, so a text that brings in a new
// one needs a new row. The names include the angle brackets but not the '$' signs that surround
// some of them in the texts. The closing bracket keeps "<Datumwert>" from being found inside
// "<DatumwertTag>". "<FeldName>.Wert" is different: it begins with the complete "<FeldName>", so a
// plain search for the shorter name finds it too. Its row describes the form used in runtime error
// 96.
constexpr CatalogParameter kParameters[] = {
    {"<FeldName>", "Name des Feldes"},
    {"<FeldName>.Wert", "Wert des Feldes"},
    {"<KontextName>", "Name des Kontextes"},
    {"<FeldSchluessel>", "Name des Feldes/lfdNr.Zeile@USB"},
    {"<FeldPfadname>",
     "PfadName des Feldes als String. Ein Pfadname beginnt mit Slash und listet beginnend vom Vordruck alle Namen "
     "aller umgebenden MetaContainer auf. Der letzte Name im PfadName ist der Name des Feldes.   Im Unterschied zu "
     "<FeldSchluessel> werden hier keine Indizes angegeben."},
    {"<MaxLaenge>", "maximale Länge"},
    {"<MinLaenge>", "minimale Länge"},
    {"<MaxWert>", "maximaler Feldwert"},
    {"<MinWert>", "minimaler Feldwert"},
    {"<AnzahlIndicesErwartet>", "Anzahl der erwarteten Indices"},
    {"<AnzahlIndicesAngegeben>", "Anzahl der angegebenen Indices"},
    {"<MaxKontextIndex>", "Der für diesen Kontext maximale Index."},
    {"<KontextIndexAngegeben>", "Der für diesen Kontext angegebene Index."},
    {"<FalschWert>", "Wert für 'Nein', der für dieses JaNein-Feld definierte wurde."},
    {"<WahrWert>", "Wert für 'Ja', der für dieses Ja- bzw. JaNein-Feld definierte wurde."},
    {"<AnzahlNachkommastellen>", "Anzahl der Nachkommastellen"},
    {"<AnzahlNachkommastellenBis>", "Anzahl der maximalen Nachkommastellen"},
    {"<AnzahlVorkommastellen>", "Anzahl der maximalen Vorkommastellen"},
    {"<Nullen>",
     "Wird mit einer Folge von Nullen ersetzt, die so lang ist wie die Anzahl der Nachkommastellen. Ist. Z.B. die "
     "Anzahl der Nachkommastellen gleich 4, so wird dies mit '0000' ersetzt."},
    {"<NullWert>", "Der Wert 0 bzw. 0 mit den evtl. erforderlichen Nachkommastellen (z.B. '0.00')."},
    {"<Datumformat>", "Format, das für dieses Datum definiert wurde"},
    {"<Datumwert>", "Datumswert, der für dieses Datum angegeben wurde"},
    {"<DatumwertTag>", "Tag aus dem angegebenen Datumswert"},
    {"<DatumwertMonat>", "Monat aus dem angegebenen Datumswert"},
    {"<DatumwertJahr>", "Jahr aus dem angegebenen Datumswert"},
    {"<Datumsbereichsformat>", "Format, das für diesen Datumsbereich definiert wurde"},
    {"<DezimalTrenner>", "Zeichen, das als Dezimaltrenner verwendet wird"},
    {"<DezimalTrennerFalsch>", "Zeichen, das den nicht verwendeten Dezimaltrenner bezeichnet."},
};

}  // namespace

// The span refers to the constant table itself, which lasts as long as the program, so nothing is
// copied and callers may keep it. As the table is constexpr, it is ready before any dynamic
// initialization runs and can be read from several threads. Callers get the documentation rows too
// and must look at the kind to leave them out. They must also expect a null type name, as in
// runtime rows 77 to 96, and empty strings in the other text columns.
std::span<const CatalogEntry> catalogEntries() { return kEntries; }

// As with catalogEntries, the span stays valid for the life of the program. The rows stand in
// table order, which is not alphabetical, so finding a name takes a walk through them and not a
// binary search.
std::span<const CatalogParameter> catalogParameters() { return kParameters; }

}  // namespace kelbonrules_54_0::detail
