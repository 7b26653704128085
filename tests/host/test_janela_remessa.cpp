// The host's remittance window: the file the generator writes is chosen in a
// save dialog (it asks before replacing a file), not in an open dialog.
#include "host/RemittanceWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

TEST(JanelaRemessa, ArquivoDaRemessaEscolhidoNumDialogoDeSalvar)
{
    QTemporaryDir pasta;
    RemittancePasswordWindow senha(nullptr);
    korva::host::TOpenDialog& dialogo = senha.OpenDialog1();
    const QString proposto = pasta.filePath(QStringLiteral("PAG0612.REM"));
    dialogo.SetFileName(proposto);

    QFileDialog::AcceptMode modo = QFileDialog::AcceptOpen;
    QString titulo;
    bool confirmaSobrescrita = false;
    bool visto = false;
    // Read the dialog while it is shown, then pick the proposed name.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* f = qobject_cast<QFileDialog*>(w);
            if (!f || !f->isVisible())
                continue;
            visto = true;
            modo = f->acceptMode();
            titulo = f->windowTitle();
            confirmaSobrescrita = !f->testOption(QFileDialog::DontConfirmOverwrite);
            static_cast<QDialog*>(f)->accept();
        }
    });
    const bool escolheu = dialogo.Execute();
    ASSERT_TRUE(visto) << "no file dialog was shown";
    EXPECT_EQ(modo, QFileDialog::AcceptSave);
    EXPECT_EQ(titulo, QStringLiteral("Salvar Arquivo de Remessa"));
    EXPECT_TRUE(confirmaSobrescrita);
    EXPECT_TRUE(escolheu);
    EXPECT_TRUE(dialogo.FileName().endsWith(QStringLiteral("PAG0612.REM"))) << dialogo.FileName().toStdString();
}
