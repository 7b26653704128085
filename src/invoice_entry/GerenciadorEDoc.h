#pragma once

#include <QString>
#include <QVariant>

// The e-document manager as the invoice list calls it: shown modally on one
// NF-e the company issued, returning when the user closes it. The manager
// window registers itself here; until then "e&Doc" refuses with the reason.
namespace korva::nota_entrada {

class GerenciadorEDoc {
public:
    virtual ~GerenciadorEDoc() = default;
    // vIdentificador names the caller; gerenciarNFe shows the manager.
    virtual void gerenciarNFe(const QString& Identificador, int IdNotaFiscal) = 0;
};

GerenciadorEDoc* GerenciadorEDocRegistrado();
void RegistraGerenciadorEDoc(GerenciadorEDoc* Gerenciador);

// "e&Doc" for the current invoice's ID_NOTA_FISCAL: the information box when
// it is null, else the manager. Returns whether the manager ran (the list is
// then reopened).
bool AbreGerenciadorEDoc(const QVariant& IdNotaFiscal);
// The same naming the caller to the manager (the older list names none).
bool AbreGerenciadorEDoc(const QVariant& IdNotaFiscal, const QString& Identificador);

}  // namespace korva::nota_entrada
