#pragma once

#include <QString>

#include <functional>
#include <optional>

// Sends PDF files to a CUPS printer and waits for each job to leave the
// queue before the next one, as the documents of one print run go out in
// order.
namespace korva::impressao {

class FilaImpressao {
public:
    virtual ~FilaImpressao() = default;
    // Queues arquivo on impressora with copias copies; returns the job's id.
    // Raises platform::Exception when the job is refused.
    virtual QString Envia(const QString& arquivo, const QString& impressora, int copias) = 0;
    // Whether the job is still in the printer's queue (false when the queue
    // cannot be read: nothing to wait for).
    virtual bool Pendente(const QString& impressora, const QString& trabalho) = 0;
};

// The CUPS server of the machine (libcups); an empty printer name is the
// default destination.
class FilaImpressaoCups : public FilaImpressao {
public:
    QString Envia(const QString& arquivo, const QString& impressora, int copias) override;
    bool Pendente(const QString& impressora, const QString& trabalho) override;
};

// Copies asked in the print dialog: 0 or less prints one.
int CopiasEfetivas(int copias);

// Prints one document and waits in 500 ms steps while its job is queued,
// for at most limiteMs (2 minutes). Returns false when the wait was cut
// short; the caller then warns with the printer's name. pausa sleeps.
bool ImprimeEAguarda(FilaImpressao& fila, const QString& arquivo, const QString& impressora, int copias,
                     const std::function<void(int)>& pausa, int limiteMs = 120000);

// As ImprimeEAguarda; a cut-short wait gives the name of the printer the
// job went to (the asked one, else the one in the job's id "printer-number",
// as the default destination is only known there).
std::optional<QString> ImprimeEAguardaFilaParada(FilaImpressao& fila, const QString& arquivo, const QString& impressora,
                                                 int copias, const std::function<void(int)>& pausa,
                                                 int limiteMs = 120000);

// "A fila da impressora X ainda tem trabalhos após 2 minutos. ..."
QString AvisoFilaParada(const QString& impressora);

}  // namespace korva::impressao
