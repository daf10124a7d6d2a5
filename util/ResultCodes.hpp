// Result codes of the host's numbering, their symbolic names and their output by name.
#pragma once

#include <iosfwd>

// Every result code the library knows, as X(name, value) in ascending order of
// value: 0 for success, otherwise 610GGGNNN with the group GGG 001 global,
// 101 transfer, 201 cryptography, 301 input and output, 501 printing.
#define VIMO_RESULT_CODES(X)                                              \
  X(VIMO_OK, 0)                                                           \
  X(VIMO_GLOBAL_UNKNOWN, 610001001)                                       \
  X(VIMO_GLOBAL_PRUEF_FEHLER, 610001002)                                  \
  X(VIMO_GLOBAL_HINWEISE, 610001003)                                      \
  X(VIMO_GLOBAL_FEHLERMELDUNG_NICHT_VORHANDEN, 610001007)                 \
  X(VIMO_GLOBAL_KEINE_DATEN_VORHANDEN, 610001008)                         \
  X(VIMO_GLOBAL_NICHT_GENUEGEND_ARBEITSSPEICHER, 610001013)               \
  X(VIMO_GLOBAL_DATEI_NICHT_GEFUNDEN, 610001014)                          \
  X(VIMO_GLOBAL_ILLEGAL_STATE, 610001017)                                 \
  X(VIMO_GLOBAL_FUNKTION_NICHT_ERLAUBT, 610001018)                        \
  X(VIMO_GLOBAL_ECHTFALL_NICHT_ERLAUBT, 610001019)                        \
  X(VIMO_GLOBAL_NO_VERSAND_IN_BETA_VERSION, 610001020)                    \
  X(VIMO_GLOBAL_TESTMERKER_UNGUELTIG, 610001025)                          \
  X(VIMO_GLOBAL_DATENSATZ_ZU_GROSS, 610001026)                            \
  X(VIMO_GLOBAL_VERSCHLUESSELUNGS_PARAMETER_NICHT_ERLAUBT, 610001027)     \
  X(VIMO_GLOBAL_NUR_PORTALZERTIFIKAT_ERLAUBT, 610001028)                  \
  X(VIMO_GLOBAL_ERROR_XML_CREATE, 610001030)                              \
  X(VIMO_GLOBAL_TEXTPUFFERGROESSE_FIX, 610001031)                         \
  X(VIMO_GLOBAL_INTERNER_FEHLER, 610001032)                               \
  X(VIMO_GLOBAL_ARITHMETIKFEHLER, 610001033)                              \
  X(VIMO_GLOBAL_STEUERNUMMER_UNGUELTIG, 610001034)                        \
  X(VIMO_GLOBAL_STEUERNUMMER_FALSCHE_LAENGE, 610001035)                   \
  X(VIMO_GLOBAL_STEUERNUMMER_NICHT_NUMERISCH, 610001036)                  \
  X(VIMO_GLOBAL_LANDESNUMMER_UNBEKANNT, 610001037)                        \
  X(VIMO_GLOBAL_BUFANR_UNBEKANNT, 610001038)                              \
  X(VIMO_GLOBAL_LANDESNUMMER_BUFANR, 610001039)                           \
  X(VIMO_GLOBAL_PUFFER_ZUGRIFFSKONFLIKT, 610001040)                       \
  X(VIMO_GLOBAL_PUFFER_UEBERLAUF, 610001041)                              \
  X(VIMO_GLOBAL_DATENARTVERSION_UNBEKANNT, 610001042)                     \
  X(VIMO_GLOBAL_DATENARTVERSION_XML_INKONSISTENT, 610001044)              \
  X(VIMO_GLOBAL_COMMONDATA_NICHT_VERFUEGBAR, 610001045)                   \
  X(VIMO_GLOBAL_LOG_EXCEPTION, 610001046)                                 \
  X(VIMO_GLOBAL_TRANSPORTSCHLUESSEL_NICHT_ERLAUBT, 610001047)             \
  X(VIMO_GLOBAL_OEFFENTLICHER_SCHLUESSEL_UNGUELTIG, 610001048)            \
  X(VIMO_GLOBAL_TRANSPORTSCHLUESSEL_TYP_FALSCH, 610001049)                \
  X(VIMO_GLOBAL_PUFFER_UNGLEICHER_INSTANZ, 610001050)                     \
  X(VIMO_GLOBAL_VORSATZ_UNGUELTIG, 610001051)                             \
  X(VIMO_GLOBAL_DATEIZUGRIFF_VERWEIGERT, 610001053)                       \
  X(VIMO_GLOBAL_UNGUELTIGE_INSTANZ, 610001080)                            \
  X(VIMO_GLOBAL_NICHT_INITIALISIERT, 610001081)                           \
  X(VIMO_GLOBAL_MEHRFACHE_INITIALISIERUNG, 610001082)                     \
  X(VIMO_GLOBAL_FEHLER_INITIALISIERUNG, 610001083)                        \
  X(VIMO_GLOBAL_UNKNOWN_PARAMETER_ERROR, 610001102)                       \
  X(VIMO_GLOBAL_CHECK_CORRUPTED_NDS, 610001108)                           \
  X(VIMO_GLOBAL_VERSCHLUESSELUNGS_PARAMETER_NICHT_ANGEGEBEN, 610001206)   \
  X(VIMO_GLOBAL_SEND_FLAG_MEHR_ALS_EINES, 610001209)                      \
  X(VIMO_GLOBAL_UNGUELTIGE_FLAG_KOMBINATION, 610001218)                   \
  X(VIMO_GLOBAL_UNGUELTIGER_PARAMETER, 610001222)                         \
  X(VIMO_GLOBAL_DRUCK_FUER_VERFAHREN_NICHT_ERLAUBT, 610001224)            \
  X(VIMO_GLOBAL_VERSAND_ART_NICHT_UNTERSTUETZT, 610001225)                \
  X(VIMO_GLOBAL_UNGUELTIGE_PARAMETER_VERSION, 610001226)                  \
  X(VIMO_GLOBAL_TRANSFERHANDLE, 610001227)                                \
  X(VIMO_GLOBAL_PLUGININITIALISIERUNG, 610001228)                         \
  X(VIMO_GLOBAL_INKOMPATIBLE_VERSIONEN, 610001229)                        \
  X(VIMO_GLOBAL_VERSCHLUESSELUNGSVERFAHREN_NICHT_UNTERSTUETZT, 610001230) \
  X(VIMO_GLOBAL_MEHRFACHAUFRUFE_NICHT_UNTERSTUETZT, 610001231)            \
  X(VIMO_GLOBAL_UTI_COUNTRY_NOT_SUPPORTED, 610001404)                     \
  X(VIMO_GLOBAL_IBAN_FORMALER_FEHLER, 610001501)                          \
  X(VIMO_GLOBAL_IBAN_LAENDERCODE_FEHLER, 610001502)                       \
  X(VIMO_GLOBAL_IBAN_LANDESFORMAT_FEHLER, 610001503)                      \
  X(VIMO_GLOBAL_IBAN_PRUEFZIFFER_FEHLER, 610001504)                       \
  X(VIMO_GLOBAL_BIC_FORMALER_FEHLER, 610001510)                           \
  X(VIMO_GLOBAL_BIC_LAENDERCODE_FEHLER, 610001511)                        \
  X(VIMO_GLOBAL_IDNUMMER_UNGUELTIG, 610001525)                            \
  X(VIMO_GLOBAL_NULL_PARAMETER, 610001526)                                \
  X(VIMO_GLOBAL_EWAZ_UNGUELTIG, 610001527)                                \
  X(VIMO_GLOBAL_EWAZ_LANDESKUERZEL_UNBEKANNT, 610001528)                  \
  X(VIMO_GLOBAL_UPDATE_NECESSARY, 610001851)                              \
  X(VIMO_GLOBAL_EINSTELLUNG_NAME_UNGUELTIG, 610001860)                    \
  X(VIMO_GLOBAL_EINSTELLUNG_WERT_UNGUELTIG, 610001861)                    \
  X(VIMO_GLOBAL_ERR_DEKODIEREN, 610001862)                                \
  X(VIMO_GLOBAL_FUNKTION_NICHT_UNTERSTUETZT, 610001863)                   \
  X(VIMO_GLOBAL_NUTZDATENTICKETS_NICHT_EINDEUTIG, 610001865)              \
  X(VIMO_GLOBAL_NUTZDATENHEADERVERSIONEN_UNEINHEITLICH, 610001866)        \
  X(VIMO_GLOBAL_BUNDESLAENDER_UNEINHEITLICH, 610001867)                   \
  X(VIMO_GLOBAL_ZEITRAEUME_UNEINHEITLICH, 610001868)                      \
  X(VIMO_GLOBAL_NUTZDATENHEADER_EMPFAENGER_NICHT_KORREKT, 610001869)      \
  X(VIMO_TRANSFER_COM_ERROR, 610101200)                                   \
  X(VIMO_TRANSFER_VORGANG_NICHT_UNTERSTUETZT, 610101201)                  \
  X(VIMO_TRANSFER_ERR_XML_THEADER, 610101210)                             \
  X(VIMO_TRANSFER_ERR_PARAM, 610101251)                                   \
  X(VIMO_TRANSFER_ERR_DATENTEILENDNOTFOUND, 610101253)                    \
  X(VIMO_TRANSFER_ERR_BEGINDATENLIEFERANT, 610101255)                     \
  X(VIMO_TRANSFER_ERR_ENDDATENLIEFERANT, 610101256)                       \
  X(VIMO_TRANSFER_ERR_BEGINTRANSPORTSCHLUESSEL, 610101257)                \
  X(VIMO_TRANSFER_ERR_ENDTRANSPORTSCHLUESSEL, 610101258)                  \
  X(VIMO_TRANSFER_ERR_BEGINDATENGROESSE, 610101259)                       \
  X(VIMO_TRANSFER_ERR_ENDDATENGROESSE, 610101260)                         \
  X(VIMO_TRANSFER_ERR_SEND, 610101271)                                    \
  X(VIMO_TRANSFER_ERR_NOTENCRYPTED, 610101274)                            \
  X(VIMO_TRANSFER_ERR_PROXYCONNECT, 610101276)                            \
  X(VIMO_TRANSFER_ERR_CONNECTSERVER, 610101278)                           \
  X(VIMO_TRANSFER_ERR_NORESPONSE, 610101279)                              \
  X(VIMO_TRANSFER_ERR_PROXYAUTH, 610101280)                               \
  X(VIMO_TRANSFER_ERR_SEND_INIT, 610101282)                               \
  X(VIMO_TRANSFER_ERR_TIMEOUT, 610101283)                                 \
  X(VIMO_TRANSFER_ERR_PROXYPORT_INVALID, 610101284)                       \
  X(VIMO_TRANSFER_ERR_OTHER, 610101291)                                   \
  X(VIMO_TRANSFER_ERR_XML_NHEADER, 610101292)                             \
  X(VIMO_TRANSFER_ERR_XML_ENCODING, 610101293)                            \
  X(VIMO_TRANSFER_ERR_ENDSIGUSER, 610101294)                              \
  X(VIMO_TRANSFER_ERR_XMLTAG_NICHT_GEFUNDEN, 610101295)                   \
  X(VIMO_TRANSFER_ERR_DATENTEILFEHLER, 610101297)                         \
  X(VIMO_TRANSFER_EID_ZERTIFIKATFEHLER, 610101500)                        \
  X(VIMO_TRANSFER_EID_KEINKONTO, 610101510)                               \
  X(VIMO_TRANSFER_EID_IDNRNICHTEINDEUTIG, 610101511)                      \
  X(VIMO_TRANSFER_EID_SERVERFEHLER, 610101512)                            \
  X(VIMO_TRANSFER_EID_KEINCLIENT, 610101520)                              \
  X(VIMO_TRANSFER_EID_CLIENTFEHLER, 610101521)                            \
  X(VIMO_TRANSFER_EID_FEHLENDEFELDER, 610101522)                          \
  X(VIMO_TRANSFER_EID_IDENTIFIKATIONABGEBROCHEN, 610101523)               \
  X(VIMO_TRANSFER_EID_NPABLOCKIERT, 610101524)                            \
  X(VIMO_CRYPT_ERROR_CREATE_KEY, 610201016)                               \
  X(VIMO_CRYPT_OUT_OF_ENTROPY, 610201017)                                 \
  X(VIMO_CRYPT_E_INVALID_HANDLE, 610201101)                               \
  X(VIMO_CRYPT_E_MAX_SESSION, 610201102)                                  \
  X(VIMO_CRYPT_E_BUSY, 610201103)                                         \
  X(VIMO_CRYPT_E_OUT_OF_MEM, 610201104)                                   \
  X(VIMO_CRYPT_E_PSE_PATH, 610201105)                                     \
  X(VIMO_CRYPT_E_PIN_WRONG, 610201106)                                    \
  X(VIMO_CRYPT_E_PIN_LOCKED, 610201107)                                   \
  X(VIMO_CRYPT_E_P7_READ, 610201108)                                      \
  X(VIMO_CRYPT_E_P7_DECODE, 610201109)                                    \
  X(VIMO_CRYPT_E_P7_RECIPIENT, 610201110)                                 \
  X(VIMO_CRYPT_E_P12_READ, 610201111)                                     \
  X(VIMO_CRYPT_E_P12_DECODE, 610201112)                                   \
  X(VIMO_CRYPT_E_P12_SIG_KEY, 610201113)                                  \
  X(VIMO_CRYPT_E_P12_ENC_KEY, 610201114)                                  \
  X(VIMO_CRYPT_E_P11_SIG_KEY, 610201115)                                  \
  X(VIMO_CRYPT_E_P11_ENC_KEY, 610201116)                                  \
  X(VIMO_CRYPT_E_XML_PARSE, 610201117)                                    \
  X(VIMO_CRYPT_E_XML_SIG_ADD, 610201118)                                  \
  X(VIMO_CRYPT_E_XML_SIG_TAG, 610201119)                                  \
  X(VIMO_CRYPT_E_XML_SIG_SIGN, 610201120)                                 \
  X(VIMO_CRYPT_E_ENCODE_UNKNOWN, 610201121)                               \
  X(VIMO_CRYPT_E_ENCODE_ERROR, 610201122)                                 \
  X(VIMO_CRYPT_E_XML_INIT, 610201123)                                     \
  X(VIMO_CRYPT_E_ENCRYPT, 610201124)                                      \
  X(VIMO_CRYPT_E_DECRYPT, 610201125)                                      \
  X(VIMO_CRYPT_E_P11_SLOT_EMPTY, 610201126)                               \
  X(VIMO_CRYPT_E_NO_SIG_ENC_KEY, 610201127)                               \
  X(VIMO_CRYPT_E_LOAD_DLL, 610201128)                                     \
  X(VIMO_CRYPT_E_NO_SERVICE, 610201129)                                   \
  X(VIMO_CRYPT_E_TARVO_EXCEPTION, 610201130)                              \
  X(VIMO_CRYPT_E_QUILMER_NICHT_GELADEN, 610201140)                        \
  X(VIMO_CRYPT_E_INKOMPATIBLE_QUILMER_VERSION, 610201141)                 \
  X(VIMO_CRYPT_E_VERALTETE_QUILMER_VERSION, 610201142)                    \
  X(VIMO_CRYPT_E_TOKEN_TYPE_MISMATCH, 610201144)                          \
  X(VIMO_CRYPT_E_P12_CREATE, 610201146)                                   \
  X(VIMO_CRYPT_E_VERIFY_CERT_CHAIN, 610201147)                            \
  X(VIMO_CRYPT_E_P11_ENGINE_LOADED, 610201148)                            \
  X(VIMO_CRYPT_E_USER_CANCEL, 610201149)                                  \
  X(VIMO_CRYPT_ZERTIFIKAT, 610201200)                                     \
  X(VIMO_CRYPT_SIGNATUR, 610201201)                                       \
  X(VIMO_CRYPT_NICHT_UNTERSTUETZTES_PSE_FORMAT, 610201203)                \
  X(VIMO_CRYPT_PIN_BENOETIGT, 610201205)                                  \
  X(VIMO_CRYPT_PIN_STAERKE_NICHT_AUSREICHEND, 610201206)                  \
  X(VIMO_CRYPT_E_INTERN, 610201208)                                       \
  X(VIMO_CRYPT_ZERTIFIKATSPFAD_KEIN_VERZEICHNIS, 610201209)               \
  X(VIMO_CRYPT_ZERTIFIKATSDATEI_EXISTIERT_BEREITS, 610201210)             \
  X(VIMO_CRYPT_PIN_ENTHAELT_UNGUELTIGE_ZEICHEN, 610201211)                \
  X(VIMO_CRYPT_CORRUPTED, 610201213)                                      \
  X(VIMO_CRYPT_EIDKARTE_NICHT_UNTERSTUETZT, 610201214)                    \
  X(VIMO_CRYPT_E_SC_SLOT_EMPTY, 610201215)                                \
  X(VIMO_CRYPT_E_SC_NO_APPLET, 610201216)                                 \
  X(VIMO_CRYPT_E_SC_SESSION, 610201217)                                   \
  X(VIMO_CRYPT_E_P11_NO_SIG_CERT, 610201218)                              \
  X(VIMO_CRYPT_E_P11_INIT_FAILED, 610201219)                              \
  X(VIMO_CRYPT_E_P11_NO_ENC_CERT, 610201220)                              \
  X(VIMO_CRYPT_E_P12_NO_SIG_CERT, 610201221)                              \
  X(VIMO_CRYPT_E_P12_NO_ENC_CERT, 610201222)                              \
  X(VIMO_CRYPT_E_SC_ENC_KEY, 610201223)                                   \
  X(VIMO_CRYPT_E_SC_NO_SIG_CERT, 610201224)                               \
  X(VIMO_CRYPT_E_SC_NO_ENC_CERT, 610201225)                               \
  X(VIMO_CRYPT_E_SC_INIT_FAILED, 610201226)                               \
  X(VIMO_CRYPT_E_SC_SIG_KEY, 610201227)                                   \
  X(VIMO_CRYPT_E_DATA_NOT_INITIALIZED, 610201228)                         \
  X(VIMO_CRYPT_E_ASN1_READ_BUFFER_TOO_SMALL, 610201229)                   \
  X(VIMO_CRYPT_E_ASN1_READ_DATA_INCOMPLETE, 610201230)                    \
  X(VIMO_CRYPT_E_ASN1_NO_ENVELOPED_DATA, 610201231)                       \
  X(VIMO_CRYPT_E_ASN1_NO_CONTENT_DATA, 610201232)                         \
  X(VIMO_IO_FEHLER, 610301001)                                            \
  X(VIMO_IO_DATEI_INKORREKT, 610301005)                                   \
  X(VIMO_IO_PARSE_FEHLER, 610301006)                                      \
  X(VIMO_IO_NDS_GENERIERUNG_FEHLGESCHLAGEN, 610301007)                    \
  X(VIMO_IO_MASTERDATENSERVICE_NICHT_VERFUEGBAR, 610301010)               \
  X(VIMO_IO_STEUERZEICHEN_IM_NDS, 610301014)                              \
  X(VIMO_IO_VERSIONSINFORMATIONEN_NICHT_GEFUNDEN, 610301031)              \
  X(VIMO_IO_FALSCHES_VERFAHREN, 610301104)                                \
  X(VIMO_IO_READER_MEHRFACHE_STEUERFAELLE, 610301105)                     \
  X(VIMO_IO_READER_UNERWARTETE_ELEMENTE, 610301106)                       \
  X(VIMO_IO_READER_FORMALE_FEHLER, 610301107)                             \
  X(VIMO_IO_READER_FALSCHES_ENCODING, 610301108)                          \
  X(VIMO_IO_READER_MEHRFACHE_NUTZDATEN_ELEMENTE, 610301109)               \
  X(VIMO_IO_READER_MEHRFACHE_NUTZDATENBLOCK_ELEMENTE, 610301110)          \
  X(VIMO_IO_UNBEKANNTE_DATENART, 610301111)                               \
  X(VIMO_IO_READER_UNTERSACHBEREICH_UNGUELTIG, 610301114)                 \
  X(VIMO_IO_READER_ZU_VIELE_NUTZDATENBLOCK_ELEMENTE, 610301115)           \
  X(VIMO_IO_READER_STEUERZEICHEN_IM_TRANSFERHEADER, 610301150)            \
  X(VIMO_IO_READER_STEUERZEICHEN_IM_NUTZDATENHEADER, 610301151)           \
  X(VIMO_IO_READER_STEUERZEICHEN_IN_DEN_NUTZDATEN, 610301152)             \
  X(VIMO_IO_READER_RABE_FEHLER, 610301170)                                \
  X(VIMO_IO_READER_KEINE_RABEID, 610301171)                               \
  X(VIMO_IO_READER_RABEID_UNGUELTIG, 610301172)                           \
  X(VIMO_IO_READER_RABE_VERIFIKATIONSID_UNGUELTIG, 610301173)             \
  X(VIMO_IO_READER_RABE_REFERENZID_UNGUELTIG, 610301174)                  \
  X(VIMO_IO_READER_RABE_REFERENZID_NICHT_ERLAUBT, 610301175)              \
  X(VIMO_IO_READER_RABE_REFERENZIDS_NICHT_EINDEUTIG, 610301176)           \
  X(VIMO_IO_READER_ZU_VIELE_ANHAENGE, 610301190)                          \
  X(VIMO_IO_READER_ANHANG_ZU_GROSS, 610301191)                            \
  X(VIMO_IO_READER_ANHAENGE_ZU_GROSS, 610301192)                          \
  X(VIMO_IO_READER_ANHANG_ZU_KLEIN, 610301193)                            \
  X(VIMO_IO_READER_SCHEMA_VALIDIERUNGSFEHLER, 610301200)                  \
  X(VIMO_IO_READER_UNBEKANNTE_XML_ENTITY, 610301201)                      \
  X(VIMO_IO_DATENTEILNOTFOUND, 610301252)                                 \
  X(VIMO_IO_DATENTEILENDNOTFOUND, 610301253)                              \
  X(VIMO_IO_UEBERGABEPARAMETER_FEHLERHAFT, 610301300)                     \
  X(VIMO_IO_UNGUELTIGE_UTF8_SEQUENZ, 610301400)                           \
  X(VIMO_IO_UNGUELTIGE_ZEICHEN_IN_PARAMETER, 610301401)                   \
  X(VIMO_PRINT_INTERNER_FEHLER, 610501001)                                \
  X(VIMO_PRINT_DRUCKVORLAGE_NICHT_GEFUNDEN, 610501002)                    \
  X(VIMO_PRINT_UNGUELTIGER_DATEI_PFAD, 610501004)                         \
  X(VIMO_PRINT_INITIALISIERUNG_FEHLERHAFT, 610501007)                     \
  X(VIMO_PRINT_AUSGABEZIEL_UNBEKANNT, 610501008)                          \
  X(VIMO_PRINT_ABBRUCH_DRUCKVORBEREITUNG, 610501009)                      \
  X(VIMO_PRINT_ABBRUCH_GENERIERUNG, 610501010)                            \
  X(VIMO_PRINT_STEUERFALL_NICHT_UNTERSTUETZT, 610501011)                  \
  X(VIMO_PRINT_FUSSTEXT_ZU_LANG, 610501012)                               \
  X(VIMO_PRINT_PDFCALLBACK, 610501015)

namespace vimo::util {

// The result codes as named constants, e.g. vimo::util::VIMO_GLOBAL_PRUEF_FEHLER.
#define VIMO_DEFINE_RESULT_CODE(name, value) inline constexpr int name = value;
// Expands to one int constant per entry; inline lets many source files include them as the same
// entity. The largest value, 610501015, fits a 32-bit int. The list macro stays defined after this
// use, because the name table is built from it too, so a new entry yields both the constant and
// its text. It must go at its place in ascending order: a misplaced or repeated value stops the
// build at the check beside the table, and a repeated name stops it here as a redefinition. Every
// list line except the last needs its closing backslash, or the macro ends early.
VIMO_RESULT_CODES(VIMO_DEFINE_RESULT_CODE)
#undef VIMO_DEFINE_RESULT_CODE

// The symbolic name of a result code, "UNKNOWN_ERROR_CODE" for any value not in
// the table (negative values and unknown groups included). Never fails; the
// text is a constant that lives as long as the library.
const char* errorCodeName(int code) noexcept;

// Writes errorCodeName(code) to the stream as operator<< writes a const char*
// (width and fill of the stream apply) and nothing else; returns the stream.
std::ostream& writeErrorCode(std::ostream& stream, int code);

}  // namespace vimo::util
