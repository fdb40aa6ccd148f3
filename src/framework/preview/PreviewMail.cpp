/*
 * Writes the report as a PDF into a new folder under the temporary directory, then starts the mail
 * program with that file attached. It returns the PDF path at once while the program runs on its
 * own. The process object deletes itself when it finishes or fails to start. A start failure, a
 * crash or a non-zero exit shows a warning with the PDF's path.
 */
#include "framework/preview/PreviewMail.h"

#include "reportengine/PageModel.h"
#include "reportengine/PdfDevice.h"
#include "reportengine/ReportError.h"

#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

QString PreviewMail::failureMessage(const QString &pdf)
{
    return QStringLiteral("Não foi possível abrir o programa de e-mail deste computador.\n\n"
                          "O relatório foi gravado em PDF em:\n%1\n\nAnexe esse arquivo a uma mensagem.")
        .arg(QDir::toNativeSeparators(pdf));
}

QString PreviewMail::send(QWidget *parent, const reportengine::PageModel &model, const QString &subject)
{
    // A folder of its own, kept: the composer reads the attachment after we return.
    QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("edp-mail-XXXXXX")));
    if (!folder.isValid())
        throw reportengine::ReportError(QStringLiteral("Não foi possível criar a pasta temporária do e-mail: %1")
                                            .arg(folder.errorString()));
    // Without this the QTemporaryDir destructor would delete the folder and the PDF as send
    // returns, before the composer reads it.
    folder.setAutoRemove(false);
    QString name = model.jobName().trimmed();
    // Path separators and other characters barred from file names become underscores; a blank job
    // name falls back to Report.pdf.
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("_"));
    const QString pdf = folder.filePath((name.isEmpty() ? QStringLiteral("Report") : name) + QStringLiteral(".pdf"));
    reportengine::PdfDevice::write(model, pdf);

    auto *process = new QProcess;
    // If the parent widget is destroyed before the program answers, the QPointer goes null and the
    // warning opens without a parent.
    QPointer<QWidget> owner(parent);
    auto fail = [owner, pdf] {
        QMessageBox::warning(owner, QStringLiteral("Enviar e-mail"), failureMessage(pdf));
    };
    // Using the process as the context object ties both connections to its lifetime, so they go
    // away when deleteLater runs.
    QObject::connect(process, &QProcess::finished, process, [process, fail](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        if (status != QProcess::NormalExit || code != 0)
            fail();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, fail](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            process->deleteLater();
            fail();
        }
    });
    QStringList arguments{QStringLiteral("--attach"), pdf};
    if (!subject.isEmpty())
        arguments << QStringLiteral("--subject") << subject;
    process->start(QString::fromLatin1(kProgram), arguments);
    return pdf;
}
