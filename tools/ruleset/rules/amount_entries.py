"""Mandatory and joint entries on the amounts of the advance return: its
Kennzahl 09 and total balance must be given, and seven pairs of amounts
must be given together."""

from .common import ERROR, KAMSOBOGEN, all_filled, partly_filled, presence_rule, section_field
from .section_fields import required_in_section

_F = section_field


def _joint(name, path, position, number, first, second, text):
    """One of the pair is given and the other is not; reported on the first."""
    a, b = _F(first), _F(second)
    return presence_rule(name, path, ERROR, position, a, number, text, partly_filled(a, b), all_filled(KAMSOBOGEN))


def _required(name, path, position, number, field, text):
    return required_in_section(name, path, position, _F(field), KAMSOBOGEN, number, text)


RULES = (
    _required("Kamso_Kz09_Pflichtfeld", "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz09_Pflichtfeld", 28, "110085045", "Kz09_2", "Die Kennziffer 09 ist ein Pflichtfeld."),
    _joint("Kamso_Kz35_36_Gemeinsam", "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz35_36_Gemeinsam", 29, "110085065", "Kz35", "Kz36", "Die Felder '$Kz35@-2@1@1@1@1$' und '$Kz36@-2@1@1@1@1$' sind gemeinsam einzugeben."),
    _joint("Kamso_Kz46_47_Gemeinsam", "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz46_47_Gemeinsam", 30, "110085066", "Kz46", "Kz47", "Die Felder '$Kz46@-2@1@1@1@1$' und '$Kz47@-2@1@1@1@1$' sind gemeinsam einzugeben."),
    _joint("Kamso_Kz73_74_Gemeinsam", "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz73_74_Gemeinsam", 31, "110085068", "Kz73", "Kz74", "Die Felder '$Kz73@-2@1@1@1@1$' und '$Kz74@-2@1@1@1@1$' sind gemeinsam einzugeben."),
    _joint("Kamso_Kz76_80_Gemeinsam", "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz76_80_Gemeinsam", 32, "110085069", "Kz76", "Kz80", "Die Felder '$Kz76@-2@1@1@1@1$' und '$Kz80@-2@1@1@1@1$' sind gemeinsam einzugeben."),
    _required("Kamso_Kz83_Gesamtsaldo_Pflichtfeld", "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz83_Gesamtsaldo_Pflichtfeld", 33, "110085064", "Kz83", "Bitte machen Sie Angaben im Feld '$Kz83@-2@1@1@1@1$'."),
    _joint("Kamso_Kz84_85_Gemeinsam", "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz84_85_Gemeinsam", 34, "110085072", "Kz84", "Kz85", "Die Felder '$Kz84@-2@1@1@1@1$' und '$Kz85@-2@1@1@1@1$' sind gemeinsam einzugeben."),
    _joint("Kamso_Kz95_98_Gemeinsam", "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz95_98_Gemeinsam", 35, "110085070", "Kz95", "Kz98", "Die Felder '$Kz95@-2@1@1@1@1$' und '$Kz98@-2@1@1@1@1$' sind gemeinsam einzugeben."),
    _joint("Kamso_Kz94_96_Gemeinsam", "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz94_96_Gemeinsam", 36, "110085071", "Kz94", "Kz96", "Die Felder '$Kz94@-2@1@1@1@1$' und '$Kz96@-2@1@1@1@1$' sind gemeinsam einzugeben."),
)
