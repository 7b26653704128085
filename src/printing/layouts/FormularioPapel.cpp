/*
 * Keeps three things for the whole process: the function that names the current printer, the forms
 * defined in this run, and the single form waiting for a print job. Defining or selecting a form
 * makes it the waiting one, and a job on the same printer takes it once. Nothing is written to
 * disk or sent to the printing system, so the definitions end with the process.
 */
#include "src/printing/layouts/FormularioPapel.h"

#include "platform/core/Exceptions.h"

#include <QHash>
#include <QPrinterInfo>

namespace korva::impressao {

namespace {

ImpressoraDaAplicacao& Consulta()
{
    static ImpressoraDaAplicacao consulta = [] { return QPrinterInfo::defaultPrinterName(); };
    return consulta;
}

// Forms defined in this run, by printer and name.
QHash<QString, FormularioPapel>& Definidos()
{
    static QHash<QString, FormularioPapel> formularios;
    return formularios;
}

// One slot for all printers: a newly defined or selected form displaces the waiting one, even if
// that was meant for another printer.
std::optional<FormularioPapel>& Pendente()
{
    static std::optional<FormularioPapel> pendente;
    return pendente;
}

// The null character keeps the two names apart: without it "A" with "BC" and "AB" with "C" would
// share a key.
QString Chave(const QString& impressora, const QString& nome) { return impressora + QChar(0) + nome; }

}  // namespace

void DefineImpressoraDaAplicacao(ImpressoraDaAplicacao impressora)
{
    // An empty function brings back the system default; stored as it is, it would throw
    // std::bad_function_call at the next ImpressoraAtual().
    Consulta() = impressora ? std::move(impressora) : [] { return QPrinterInfo::defaultPrinterName(); };
}

QString ImpressoraAtual() { return Consulta()(); }

// Centimetres become millimetres: 21 by 30 is kept as 210 by 300.
void DefineFormularioPersonalizado(const QString& nome, int larguraCm, int alturaCm)
{
    const QString impressora = ImpressoraAtual();
    if (impressora.isEmpty())
        return;
    // A form of the same name is replaced, as the spooler does.
    FormularioPapel formulario{impressora, nome, QSizeF(larguraCm * 10.0, alturaCm * 10.0)};
    Definidos().insert(Chave(impressora, nome), formulario);
    Pendente() = formulario;
}

void SelecionaFormulario(const QString& nome)
{
    const QString impressora = ImpressoraAtual();
    if (impressora.isEmpty())
        throw platform::Exception(QStringLiteral("OpenPrinter() failed."));
    const auto it = Definidos().constFind(Chave(impressora, nome));
    if (it == Definidos().constEnd())
        throw platform::Exception(QStringLiteral("O formulário \"%1\" não está definido na impressora %2.")
                                      .arg(nome, impressora));
    // Copied, so the definition remains and can be selected again for later jobs.
    Pendente() = *it;
}

std::optional<FormularioPapel> FormularioPendente() { return Pendente(); }

std::optional<QSizeF> TomaFormularioPendente(const QString& impressora)
{
    std::optional<FormularioPapel>& pendente = Pendente();
    if (!pendente || impressora.isEmpty() || impressora != pendente->impressora)
        return std::nullopt;
    // pendente refers to the shared slot, so the size is copied out before the slot is emptied.
    const QSizeF tamanho = pendente->tamanhoMm;
    pendente.reset();
    return tamanho;
}

// The function that names the printer is kept.
void EsqueceFormularios()
{
    Definidos().clear();
    Pendente().reset();
}

}  // namespace korva::impressao
