// A second process sending payment 9001 in the generic CNAB 240 layout, as a
// second clerk's host would: opens its list, waits at the barrier the test
// holds (advisory lock 4747), runs and writes what it was shown, one text a
// line ("ABORT" after a silent abort). Arguments: the connection string.
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogService.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoCNAB240.h"
#include "tests/bankfiles/remessa/JanelasDeTeste.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    platform::ui::ScriptedDialogService dialogos;
    platform::ui::DialogServiceScope escopo{dialogos};
    platform::db::Database banco{QStringLiteral("Data_Base")};
    int resultado = 0;
    try {
        banco.SetConnInfo(QString::fromLocal8Bit(argv[1]));
        banco.Open();
        platform::Clock::Pin(QDateTime(QDate(2026, 3, 18), QTime(10, 20, 30)));
        JanelaEnvioDeTeste janela{banco};
        SenhaDeTeste senha;
        janela.Abre(9001);
        banco.Execute(QStringLiteral("SELECT pg_advisory_lock_shared(4747)"));
        banco.Execute(QStringLiteral("SELECT pg_advisory_unlock_shared(4747)"));
        korva::host::TF_Enviar_Pagamento_Banco* envio = &janela;
        try {
            GeraPagamentoEletronicoCNAB240(&envio, &senha);
        } catch (const platform::EAbort&) {
            std::printf("ABORT\n");
        }
    } catch (const std::exception& erro) {
        std::printf("ERRO %s\n", erro.what());
        resultado = 3;
    }
    for (const QString& texto : dialogos.Texts())
        std::printf("%s\n", texto.toUtf8().constData());
    return resultado;
}
