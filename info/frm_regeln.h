#pragma once
// The rules window: the fixed German rules text in a read-only, scrollable box.

#include <QString>
#include <QWidget>

class QPlainTextEdit;

namespace tarvel {

// The whole rules text: 88 lines, each (the last one too) ending in CR LF.
QString Regeltext();

class frm_Regeln : public QWidget {
    Q_OBJECT
public:
    frm_Regeln();

    // Builds the rules text and makes it the content of txt_Regeln.
    void Regeln_aufbauen();

    // The text as last assigned, with its CR LF intact (the box keeps paragraphs, not CR LF).
    const QString& Text() const { return Zugewiesen; }

protected:
    void paintEvent(QPaintEvent* Ereignis) override;
    void showEvent(QShowEvent* Ereignis) override;
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override;

private:
    QPlainTextEdit* txt_Regeln;
    QString Zugewiesen;
};

}  // namespace tarvel
