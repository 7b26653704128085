#pragma once

#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

// Paper forms of pre-printed invoices. Linux has no spooler forms: a form is
// the page the application's next print job on its printer uses, and that job
// takes it, so no printer change outlives its job and no other program is
// affected.
namespace korva::impressao {

struct FormularioPapel {
    QString impressora;
    QString nome;
    QSizeF tamanhoMm;
};

// The application's current printer; empty when it knows none. The default
// asks the system for its default printer; tests put their own.
using ImpressoraDaAplicacao = std::function<QString()>;
void DefineImpressoraDaAplicacao(ImpressoraDaAplicacao impressora);
QString ImpressoraAtual();

// Defines the form of largura x altura centimetres on the current printer and
// makes it the page of the application's next job there; with no printer
// nothing happens.
void DefineFormularioPersonalizado(const QString& nome, int larguraCm, int alturaCm);
// Makes a form defined earlier the page of the next job on the current printer.
void SelecionaFormulario(const QString& nome);

// The page waiting for the next job, if any.
std::optional<FormularioPapel> FormularioPendente();
// The page of a job about to print on `impressora`: the form waiting for that
// printer, taken away so that the job after it prints as before. A job on
// another printer leaves it waiting and gets nothing.
std::optional<QSizeF> TomaFormularioPendente(const QString& impressora);
// Forgets the defined forms and the waiting page (tests).
void EsqueceFormularios();

}  // namespace korva::impressao
