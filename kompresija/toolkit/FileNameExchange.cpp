#include "FileNameExchange.h"

#include "Format.h"
#include "Trace.h"

#include "LineField.h"

#include <QFile>
#include <QWidget>

namespace toolkit {
namespace {

// The field's text as its user sees it: names are exchanged as characters,
// not as the one-byte-per-character bytes of the coders' texts.
void SetShownText(QWidget* widget, const QString& text) {
    if (auto* field = qobject_cast<LineField*>(widget)) {
        field->SetTextAsUser(text);
        field->SetCursorPosition(0);  // the start of a long name, as for any text
    }
}

QString ShownText(const QWidget* widget) {
    if (auto* field = qobject_cast<const LineField*>(widget)) return field->Text();
    return {};
}

}  // namespace

QString TextFromFileName(std::string_view name) {
    return QFile::decodeName(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
}

std::string FileNameFromText(const QString& text) { return QFile::encodeName(text).toStdString(); }

void DDX_FileName(DataExchange& dx, int id, std::string& name) {
    if (dx.Failed()) return;
    QWidget* widget = dx.GetDialog().GetDlgItem(id).Widget();
    if (widget == nullptr) {
        dialogbase::DiagnosticTrace(dialogbase::Format("Dialog %d has no control %d to exchange\n", dx.GetDialog().GetTemplateId(), id));
        return;
    }
    if (dx.m_bSaveAndValidate) {
        name = FileNameFromText(ShownText(widget));
    } else {
        SetShownText(widget, TextFromFileName(name));
    }
}

}  // namespace toolkit
