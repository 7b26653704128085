/*
 * Opens the e-document manager on one invoice through a single pointer shared by the whole
 * program. The short overload only adds a fixed caller name; the other checks the key before it
 * checks for a manager.
 */
#include "src/invoice_entry/GerenciadorEDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"

namespace korva::nota_entrada {

namespace {
// Not owned here: a manager must register null before it is destroyed, or the next call would use
// a dangling pointer.
GerenciadorEDoc* gerenciadorRegistrado = nullptr;
}

GerenciadorEDoc* GerenciadorEDocRegistrado() { return gerenciadorRegistrado; }
void RegistraGerenciadorEDoc(GerenciadorEDoc* Gerenciador) { gerenciadorRegistrado = Gerenciador; }

bool AbreGerenciadorEDoc(const QVariant& IdNotaFiscal)
{
    return AbreGerenciadorEDoc(IdNotaFiscal, QStringLiteral("Ex_F_Nota_Entrada_Novo"));
}

bool AbreGerenciadorEDoc(const QVariant& IdNotaFiscal, const QString& Identificador)
{
    if (IdNotaFiscal.isNull() || !IdNotaFiscal.isValid()) {
        platform::ui::MessageDlg(
            QStringLiteral("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!"),
            platform::ui::mtInformation, {platform::ui::mbOK});
        return false;
    }
    if (!gerenciadorRegistrado)
        throw platform::Exception(QStringLiteral("O Gerenciador e-Doc não está disponível nesta instalação."));
    gerenciadorRegistrado->gerenciarNFe(Identificador, IdNotaFiscal.toInt());
    return true;
}

}  // namespace korva::nota_entrada
