#include "FileNameExchange.h"

#include "Format.h"
#include "Trace.h"

#include <QFile>
#include <QLineEdit>
#include <QMetaProperty>
#include <QWidget>

namespace toolkit {
namespace {

// The field's text as its user sees it. A one-line field that is not a
// QLineEdit is reached through its user property, Qt's name for "the value
// this widget edits".
void SetShownText(QWidget* widget, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(text);
        edit->setCursorPosition(0);  // the start of a long name, as for any text
        return;
    }
    const QMetaProperty property = widget->metaObject()->userProperty();
    if (property.isValid()) property.write(widget, text);
}

QString ShownText(const QWidget* widget) {
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
    const QMetaProperty property = widget->metaObject()->userProperty();
    return property.isValid() ? property.read(widget).toString() : QString();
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
        DiagnosticTrace(Format("Dialog %d has no control %d to exchange\n", dx.GetDialog().GetTemplateId(), id));
        return;
    }
    if (dx.m_bSaveAndValidate) {
        name = FileNameFromText(ShownText(widget));
    } else {
        SetShownText(widget, TextFromFileName(name));
    }
}

}  // namespace toolkit
