// The closing of the import's save: the direct-order flag and the notice
// shown while the register opens the new invoice.
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

#include <QLabel>

#include "src/foundation/data/BancoCompartilhado.h"
#include "src/xml_import/MemoriaMapeamentoBanco.h"

using namespace korva::xml;

void TF_Nota_Entrada_DE_PARA_Produtos::verificaOrdemCompraDireta()
{
    ResolucaoMaterialBanco ordens(korva::BancoCompartilhado(), imp_.codigoEmpresa, versao_);
    ordens.DefineOrdensCompra(OrdensCompraListadas());
    imp_.categoria.ordemCompraDireta = ordens.OrdemCompraDireta();
}

void TF_Nota_Entrada_DE_PARA_Produtos::MostraGerandoNota()
{
    if (!pnlGerandoNota) {
        pnlGerandoNota = new QLabel(QStringLiteral("Aguarde, criando nota!"), this);
        pnlGerandoNota->setObjectName(QStringLiteral("pnlGerandoNota"));
        pnlGerandoNota->setAlignment(Qt::AlignCenter);
        pnlGerandoNota->setFrameShape(QFrame::Panel);
        pnlGerandoNota->setAutoFillBackground(true);
        QFont fonte = pnlGerandoNota->font();
        fonte.setBold(true);
        pnlGerandoNota->setFont(fonte);
        pnlGerandoNota->resize(pnlGerandoNota->sizeHint().grownBy(QMargins(24, 16, 24, 16)));
    }
    // The older window has its notice at a fixed place; the newer one centres it.
    if (versao_ == VersaoImportacao::V2)
        pnlGerandoNota->move(400, 264);
    else
        pnlGerandoNota->move(width() / 2 - pnlGerandoNota->width() / 2, height() / 2 - pnlGerandoNota->height() / 2);
    pnlGerandoNota->raise();
    pnlGerandoNota->show();
    pnlGerandoNota->repaint();
}
