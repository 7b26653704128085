/*
 * Sends a file to a CUPS printer and polls the active jobs until it has left the queue or the time
 * is up. Envia returns an id made of printer and job number, which Pendente and
 * ImprimeEAguardaFilaParada take apart again, so all three depend on its form. The waiting code
 * knows only the FilaImpressao interface and the caller's pausa.
 */
#include "src/printing/documents/FilaImpressao.h"

#include "platform/core/Exceptions.h"

#include <QFile>
#include <QFileInfo>

#include <cups/cups.h>

namespace korva::impressao {

int CopiasEfetivas(int copias)
{
    return copias > 0 ? copias : 1;
}

QString FilaImpressaoCups::Envia(const QString& arquivo, const QString& impressora, int copias)
{
    QByteArray destino = impressora.toUtf8();
    if (destino.isEmpty()) {
        cups_dest_t* padrao = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
        if (padrao) {
            // Copies the name, which cupsFreeDests releases on the next line.
            destino = padrao->name;
            cupsFreeDests(1, padrao);
        }
    }
    if (destino.isEmpty())
        throw platform::Exception(QStringLiteral("Nenhuma impressora disponível."));
    cups_option_t* opcoes = nullptr;
    const int quantas = cupsAddOption("copies", QByteArray::number(CopiasEfetivas(copias)).constData(), 0, &opcoes);
    const int trabalho = cupsPrintFile(destino.constData(), QFile::encodeName(arquivo).constData(),
                                       QFileInfo(arquivo).fileName().toUtf8().constData(), quantas, opcoes);
    cupsFreeOptions(quantas, opcoes);
    // CUPS numbers jobs from 1 and gives 0 on failure.
    if (trabalho <= 0)
        throw platform::Exception(QStringLiteral("A impressora %1 recusou o documento: %2")
                                      .arg(QString::fromUtf8(destino), QString::fromUtf8(cupsLastErrorString())));
    return QString::fromUtf8(destino) + u'-' + QString::number(trabalho);
}

bool FilaImpressaoCups::Pendente(const QString& impressora, const QString& trabalho)
{
    // Split at the last dash, as printer names may have dashes: "sala-2-42" is job 42 on "sala-2".
    // A part that is no number gives 0, taken as not pending.
    const int id = trabalho.section(u'-', -1).toInt();
    if (id <= 0)
        return false;
    const QByteArray destino = trabalho.section(u'-', 0, -2).toUtf8();
    Q_UNUSED(impressora);
    cups_job_t* trabalhos = nullptr;
    // On an error n is -1, so the loop does not run and the answer is false.
    const int n = cupsGetJobs(&trabalhos, destino.constData(), 0, CUPS_WHICHJOBS_ACTIVE);
    bool achou = false;
    for (int i = 0; i < n; ++i)
        achou = achou || trabalhos[i].id == id;
    cupsFreeJobs(n, trabalhos);
    return achou;
}

std::optional<QString> ImprimeEAguardaFilaParada(FilaImpressao& fila, const QString& arquivo, const QString& impressora,
                                                 int copias, const std::function<void(int)>& pausa, int limiteMs)
{
    const QString trabalho = fila.Envia(arquivo, impressora, CopiasEfetivas(copias));
    int esperado = 0;
    // Pauses and checks at least once, even with a limit of 0. With 1200 it checks at 500, 1000
    // and 1500; only the pauses are counted.
    do {
        pausa(500);
        esperado += 500;
        if (!fila.Pendente(impressora, trabalho))
            return std::nullopt;
    } while (esperado < limiteMs);
    if (!impressora.isEmpty())
        return impressora;
    const QString doTrabalho = trabalho.section(u'-', 0, -2);
    return doTrabalho.isEmpty() ? QStringLiteral("padrão") : doTrabalho;
}

bool ImprimeEAguarda(FilaImpressao& fila, const QString& arquivo, const QString& impressora, int copias,
                     const std::function<void(int)>& pausa, int limiteMs)
{
    return !ImprimeEAguardaFilaParada(fila, arquivo, impressora, copias, pausa, limiteMs).has_value();
}

QString AvisoFilaParada(const QString& impressora)
{
    return QStringLiteral("A fila da impressora %1 ainda tem trabalhos após 2 minutos. "
                          "Verifique a impressora; os demais documentos continuam a ser enviados.")
        .arg(impressora);
}

}  // namespace korva::impressao
