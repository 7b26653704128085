/*
 * Shows the titles that took over the commission of a converted title, as read-only text in a
 * panel that stays hidden while there is nothing to tell. Abre runs the query, gathers the rows
 * into a vector and lets a rule function word them. It can show the panel but not hide it, so
 * Recolhe has to run before each Abre.
 */
#include "src/receivables/PaginaComissao.h"

#include "src/foundation/data/U_DataModule_Library.h"
#include "src/receivables/RegrasPaginasTitulo.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <vector>

PaginaComissao::PaginaComissao(QWidget& pagina)
{
    // The select pairs each matching origin item with all items of its conversion, hence the
    // DISTINCT: with items A to B and A to C, both of a moving kind, the join gives four rows and
    // two titles remain, B and C. The title itself is left out as its own destination.
    Q_Comissao_Transferida.SetDatabase(&Data_Base());
    Q_Comissao_Transferida.Name = QStringLiteral("Q_Comissao_Transferida");
    // Destinations of the conversions in which the title is an origin written
    // off by a kind that moves the commission (GERAR_ESTORNO_COMISSAO 2).
    Q_Comissao_Transferida.SQL().SetText(QStringLiteral(R"SQL(SELECT DISTINCT t.numero_titulo, t.sequencial_titulo_receber
  FROM korva_fin.item_conversao_receber o
  JOIN korva_fin.tipo_baixa b ON b.codigo_tipo_baixa = o.tipo_baixa AND b.gerar_estorno_comissao = 2
  JOIN korva_fin.item_conversao_receber d ON d.sequencial_conversao = o.sequencial_conversao
  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = d.sequencial_titulo_destino
 WHERE o.sequencial_titulo_origem = :TITULO
   AND d.sequencial_titulo_destino <> o.sequencial_titulo_origem
 ORDER BY t.sequencial_titulo_receber)SQL"));
    auto* layout = new QVBoxLayout(&pagina);
    pnComissaoTransferida = new QGroupBox(QStringLiteral("Comissão transferida para o(s) Título(s)"), &pagina);
    pnComissaoTransferida->setObjectName(QStringLiteral("pnComissaoTransferida"));
    auto* dentro = new QVBoxLayout(pnComissaoTransferida);
    mmComissaoTransferida = new QPlainTextEdit(pnComissaoTransferida);
    mmComissaoTransferida->setReadOnly(true);
    dentro->addWidget(mmComissaoTransferida);
    layout->addWidget(pnComissaoTransferida, 1);
    Recolhe();
}

void PaginaComissao::Recolhe() { pnComissaoTransferida->setVisible(false); }

void PaginaComissao::Abre(const QVariant& titulo)
{
    Q_Comissao_Transferida.Close();
    Q_Comissao_Transferida.ParamByName(QStringLiteral("TITULO"))->SetValue(titulo);
    Q_Comissao_Transferida.Open();
    std::vector<korva::titulo_receber::TituloTransferido> titulos;
    for (Q_Comissao_Transferida.First(); !Q_Comissao_Transferida.Eof(); Q_Comissao_Transferida.Next())
        titulos.push_back({Q_Comissao_Transferida.FieldByName("NUMERO_TITULO")->AsString(),
                           Q_Comissao_Transferida.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value()});
    // Without transfers the text and the panel's visibility are left as they are, which is why the
    // panel must already be collapsed.
    if (titulos.empty())
        return;
    mmComissaoTransferida->setPlainText(korva::titulo_receber::TextoComissaoTransferida(titulos));
    pnComissaoTransferida->setVisible(true);
}
