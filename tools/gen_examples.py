#!/usr/bin/env python3
"""Writes the bundled example transfer documents of examples/: an advance
return without findings, one that raises hints, one with errors, the
permanent deadline extension, the special advance payment and a year of
monthly returns in one document. All names, numbers and addresses are made
up; every recipient is the tax office 2812 of the small host's master data.
The documents take the namespaces of the schemas the plug-in serves and the
element order of the payload schema, so that they are valid against them
(with the header schemas of the small host), the errors of errors.xml aside.

    tools/gen_examples.py                        write examples/*.xml
    tools/gen_examples.py --check                exit 1 when a committed example differs
    tools/gen_examples.py --blocks N --out FILE  one document of N advance returns
"""

import argparse
import pathlib
import re
import sys
from xml.sax.saxutils import escape

from gen_payload_schema import sequence_of
from ruleset.model import CONTAINERS, DATA_KIND

ROOT = pathlib.Path(__file__).resolve().parent.parent
EXAMPLES = ROOT / "examples"
# The envelope schema of the transfer header 11, whose namespace the
# documents take, as the payload takes the one of the payload schema.
ENVELOPE_SCHEMA = ROOT / "resources" / "kelbon11_Kamso_2026_extern.xsd"

RECIPIENT = "2812"
TAX_NUMBER = "2812034567890"
WRONG_TAX_NUMBER = "2812034567891"
MAKER = "74931"

FALL = "Steuerfall"
BOGEN = FALL + "/Kamsobogen"

PARTIES = [
    ("Erstellungsdatum", "20260510"),
    ("DatenLieferant/Name", "Lieferwerk Nord"),
    ("DatenLieferant/Strasse", "Hafenweg 3"),
    ("DatenLieferant/PLZ", "24103"),
    ("DatenLieferant/Ort", "Kiel"),
    ("DatenLieferant/Telefon", "0431 555100"),
    ("DatenLieferant/Email", "post@lieferwerk.example"),
    (FALL + "/Berater/Bezeichnung", "Kanzlei Ostufer"),
    (FALL + "/Berater/Name", "Brandt"),
    (FALL + "/Berater/Vorname", "Ilse"),
    (FALL + "/Berater/Str", "Holstenstraße"),
    (FALL + "/Berater/Hausnummer", "17"),
    (FALL + "/Berater/PLZ", "24103"),
    (FALL + "/Berater/Ort", "Kiel"),
    (FALL + "/Berater/Telefon", "0431 555200"),
    (FALL + "/Berater/Email", "kanzlei@ostufer.example"),
    (FALL + "/Mandant/Name", "Petersen"),
    (FALL + "/Mandant/Vorname", "Jan"),
    (FALL + "/Mandant/MandantenNr", "40711"),
    (FALL + "/Unternehmer/Bezeichnung", "Petersen Bootsbau"),
    (FALL + "/Unternehmer/Name", "Petersen"),
    (FALL + "/Unternehmer/Vorname", "Jan"),
    (FALL + "/Unternehmer/Str", "Werftstraße"),
    (FALL + "/Unternehmer/Hausnummer", "4"),
    (FALL + "/Unternehmer/HNrZusatz", "a"),
    (FALL + "/Unternehmer/PLZ", "24148"),
    (FALL + "/Unternehmer/Ort", "Kiel"),
    (FALL + "/Unternehmer/Telefon", "0431 555300"),
    (FALL + "/Unternehmer/Email", "werft@bootsbau.example"),
]

ADVANCE_RETURN = [
    ("Jahr", "2026"), ("Zeitraum", "04"), ("Steuernummer", TAX_NUMBER), ("WIdNr", "DE123456788"),
    ("Kz09", MAKER), ("Kz21", "1200"), ("Kz29", "1"), ("Kz35", "1000"), ("Kz36", "100.00"),
    ("Kz37", "12.50"), ("Kz39", "300.00"), ("Kz41", "5400"), ("Kz42", "800"), ("Kz43", "2100"),
    ("Kz44", "15000"), ("Kz45", "640"), ("Kz46", "1000"), ("Kz47", "190.00"), ("Kz48", "930"),
    ("Kz49", "22000"), ("Kz50", "150"), ("Kz59", "75.40"), ("Kz60", "3100"), ("Kz61", "95.00"),
    ("Kz62", "410.20"), ("Kz63", "33.10"), ("Kz64", "-20.00"), ("Kz65", "14.00"), ("Kz66", "2480.35"),
    ("Kz67", "190.00"), ("Kz69", "8.80"), ("Kz70", "01.03.2026"), ("Kz73", "1000"), ("Kz74", "190.00"),
    ("Kz76", "1000"), ("Kz77", "2700"), ("Kz80", "100.00"), ("Kz81", "12000"), ("Kz83", "-180.45"),
    ("Kz84", "1000"), ("Kz85", "190.00"), ("Kz86", "3000"), ("Kz87", "4500"), ("Kz89", "500"),
    ("Kz90", "1100"), ("Kz91", "260"), ("Kz93", "120"), ("Kz94", "1000"), ("Kz95", "1000"),
    ("Kz96", "190.00"), ("Kz98", "70.00"),
]


def advance_return(changes=(), month="04"):
    """The advance return's fields with some values replaced (None drops one)."""
    replaced = dict(changes)
    replaced.setdefault("Zeitraum", month)
    fields = []
    for name, value in ADVANCE_RETURN:
        value = replaced.get(name, value)
        if value is not None:
            fields.append((BOGEN + "/" + name, value))
    return PARTIES + fields


def section(name, fields):
    return PARTIES + [(FALL + "/" + name + "/" + field, value) for field, value in fields]


EXTENSION = section("Dauerfristverlaengerung", [
    ("Jahr", "2026"), ("Steuernummer", TAX_NUMBER), ("WIdNr", "DE123456788"), ("Kz09", MAKER)])
SPECIAL_PAYMENT = section("Umsatzsteuersondervorauszahlung", [
    ("Jahr", "2026"), ("Steuernummer", TAX_NUMBER), ("WIdNr", "DE123456788"), ("Kz09", MAKER),
    ("Kz38", "1200")])


def transfer_namespace():
    return re.search(r'targetNamespace="([^"]+)"', ENVELOPE_SCHEMA.read_text(encoding="utf-8")).group(1)


def element_order():
    """The place of every element among its siblings, by the parent's path, as
    the payload schema's sequences have them."""
    order = {}
    for container in CONTAINERS:
        fields, children = sequence_of(container)
        names = [f.leaf for f in fields] + [c.name for c in children]
        order[container.path] = {name: place for place, name in enumerate(names)}
    return order


ELEMENT_ORDER = element_order()


def elements(fields, indent):
    """Nested elements of the paths below the root, each element once, in the
    order of the payload schema."""
    tree = {}
    for path, value in fields:
        node = tree
        for step in path.split("/"):
            node = node.setdefault(step, {})
        node[None] = value
    lines = []

    def write(node, parent, depth):
        order = ELEMENT_ORDER[parent]
        for name in sorted((n for n in node if n is not None), key=lambda n: order[n]):
            child = node[name]
            pad = " " * (indent + 2 * depth)
            if len(child) == 1 and None in child:
                lines.append(f"{pad}<{name}>{escape(child[None])}</{name}>")
            else:
                lines.append(f"{pad}<{name}>")
                write(child, parent + "/" + name, depth + 1)
                lines.append(f"{pad}</{name}>")

    write(tree, CONTAINERS[0].path, 0)
    return "\n".join(lines)


def block(ticket, fields):
    return f"""    <Nutzdatenblock>
      <NutzdatenHeader version="11">
        <NutzdatenTicket>{ticket}</NutzdatenTicket>
        <Empfaenger id="F">{RECIPIENT}</Empfaenger>
        <Hersteller>
          <ProduktName>Kamso Beispiele</ProduktName>
          <ProduktVersion>43.4.4</ProduktVersion>
        </Hersteller>
        <DatenLieferant>Lieferwerk Nord</DatenLieferant>
      </NutzdatenHeader>
      <Nutzdaten>
        <Anmeldungssteuern xmlns="{DATA_KIND.dvl_namespace}" version="{DATA_KIND.vz}">
{elements(fields, 10)}
        </Anmeldungssteuern>
      </Nutzdaten>
    </Nutzdatenblock>
"""


def document(blocks):
    head = f"""<?xml version="1.0" encoding="UTF-8"?>
<Kelbon xmlns="{transfer_namespace()}">
  <TransferHeader version="11">
    <Verfahren>KelbonAnmeldung</Verfahren>
    <DatenArt>Kamso</DatenArt>
    <Vorgang>send-Auth</Vorgang>
    <Testmerker>700000004</Testmerker>
    <HerstellerID>{MAKER}</HerstellerID>
    <DatenLieferant>Lieferwerk Nord</DatenLieferant>
    <Datei>
      <Verschluesselung>CMSEncryptedData</Verschluesselung>
      <Kompression>GZIP</Kompression>
      <TransportSchluessel/>
    </Datei>
  </TransferHeader>
  <DatenTeil>
"""
    return head + "".join(block(ticket, fields) for ticket, fields in blocks) + "  </DatenTeil>\n</Kelbon>\n"


def many_blocks(count):
    return document([(f"R{n:05d}", advance_return()) for n in range(1, count + 1)])


EXAMPLES_BY_NAME = {
    "valid.xml": lambda: document([("V1", advance_return())]),
    "hints.xml": lambda: document([("H1", advance_return(
        [("Kz21", "0"), ("Kz35", "0"), ("Kz41", "0"), ("Kz36", "0.00"), ("WIdNr", None)]))]),
    "errors.xml": lambda: document([("E1", advance_return(
        [("Steuernummer", WRONG_TAX_NUMBER), ("Kz81", "12000,5")]))]),
    "extension.xml": lambda: document([("D1", EXTENSION)]),
    "special-payment.xml": lambda: document([("S1", SPECIAL_PAYMENT)]),
    "many-blocks.xml": lambda: many_blocks(12),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--blocks", type=int)
    parser.add_argument("--out", type=pathlib.Path)
    args = parser.parse_args()
    if args.blocks is not None:
        if args.out is None:
            parser.error("--blocks needs --out")
        args.out.write_text(many_blocks(args.blocks), encoding="utf-8")
        return 0
    stale = []
    for name, make in EXAMPLES_BY_NAME.items():
        path = EXAMPLES / name
        text = make()
        if args.check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                stale.append(name)
        else:
            path.write_text(text, encoding="utf-8")
    if stale:
        print("stale examples (run tools/gen_examples.py): " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
