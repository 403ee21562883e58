#pragma once
// File and folder names on screen. Names are bytes in the file system's own
// encoding (UTF-8 here), not in the code page of the coders' texts, so a
// field that shows a name decodes them as the file system does and gives
// back the bytes the file system knows: "rječnik.txt" shows as rječnik.txt
// and opens again.

#include "Dialog.h"

#include <QString>

#include <string>
#include <string_view>

namespace toolkit {

QString TextFromFileName(std::string_view name);
std::string FileNameFromText(const QString& text);

// Edit fields: a file or folder name, exchanged in the file system's encoding.
void DDX_FileName(DataExchange& dx, int id, std::string& name);

}  // namespace toolkit
