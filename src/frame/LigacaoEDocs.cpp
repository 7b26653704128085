// The e-document manager window registered for its callers: the entry
// routines and log of its declared interface, and the manager the invoice
// list's "e&Doc" opens.
#include "platform/ui/Form.h"
#include "src/edocs/U_eDoc.h"
#include "src/edocs/api/GerenciadorDocumentos.h"
#include "src/invoice_entry/GerenciadorEDoc.h"

#include <memory>

namespace {

namespace edoc = korva::edoc;

QColor CorDoLog(edoc::CorLog cor)
{
    switch (cor) {
    case edoc::CorLog::Verde: return QColor(Qt::darkGreen);
    case edoc::CorLog::Vermelha: return QColor(Qt::red);
    default: return QColor(Qt::black);
    }
}

class GerenciadorDaJanela : public edoc::GerenciadorDocumentos {
public:
    GerenciadorDaJanela() { edoc::RegistraGerenciadorDocumentos(this); }
    ~GerenciadorDaJanela() override
    {
        if (edoc::registro::gerenciador == this)
            edoc::RegistraGerenciadorDocumentos(nullptr);
    }

    edoc::SituacaoNFe gerenciarNFe(const QString& Identificador, int IdNotaFiscal) override
    {
        std::unique_ptr<TF_eDoc> janela(platform::ui::CreateForm<TF_eDoc>(nullptr));
        janela->vIdentificador = Identificador;
        const edoc::TNFe nfe = janela->gerenciarNFe(IdNotaFiscal);
        return {nfe.id_nota, nfe.situacao, nfe.descricao_situacao};
    }

    void gerenciarRomaneio() override
    {
        std::unique_ptr<TF_eDoc> janela(platform::ui::CreateForm<TF_eDoc>(nullptr));
        janela->gerenciarRomaneio();
    }

    void gerenciarOrdemCompra(int IdOrdemCompra) override
    {
        std::unique_ptr<TF_eDoc> janela(platform::ui::CreateForm<TF_eDoc>(nullptr));
        janela->gerenciarOrdemCompra(IdOrdemCompra);
    }

    bool exibirLog(const QString& Texto, edoc::CorLog Cor) override
    {
        if (!F_eDoc)
            return false;
        F_eDoc->exibirLog(Texto, CorDoLog(Cor));
        return true;
    }
};

// "e&Doc" of the incoming-invoice list; the list reopens afterwards and shows
// the situation the window left.
class GerenciadorDaNotaEntrada : public korva::nota_entrada::GerenciadorEDoc {
public:
    explicit GerenciadorDaNotaEntrada(GerenciadorDaJanela& janela) : janela_(janela)
    {
        korva::nota_entrada::RegistraGerenciadorEDoc(this);
    }
    ~GerenciadorDaNotaEntrada() override
    {
        if (korva::nota_entrada::GerenciadorEDocRegistrado() == this)
            korva::nota_entrada::RegistraGerenciadorEDoc(nullptr);
    }
    void gerenciarNFe(const QString& Identificador, int IdNotaFiscal) override
    {
        janela_.gerenciarNFe(Identificador, IdNotaFiscal);
    }

private:
    GerenciadorDaJanela& janela_;
};

GerenciadorDaJanela gerenciador;
GerenciadorDaNotaEntrada gerenciadorNotaEntrada(gerenciador);

}  // namespace
