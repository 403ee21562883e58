"""The program's resource numbers, read from kompresija/resources/Resource.h,
so that the tests that drive the real window name the controls as the code
does: ids.IDC_LZ78K_KORAK, ids.IDD_LZW."""
import os
import re

HEADER = os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "..", "kompresija", "resources", "Resource.h")
DEFINITION = re.compile(r"inline\s+constexpr\s+(?:int|unsigned)\s+(\w+)\s*=\s*(0x[0-9A-Fa-f]+|\d+)\s*;")


class _Ids:
    def __init__(self, path):
        with open(path, encoding="utf-8") as header:
            for name, value in DEFINITION.findall(header.read()):
                setattr(self, name, int(value, 0))
        # The dialog layer's own numbers for the buttons "OK" and "Cancel".
        self.IDOK = 1
        self.IDCANCEL = 2


ids = _Ids(HEADER)
