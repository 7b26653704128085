// The window's part in the import's save: its grids and answers into the
// import, and the save's refusals in each window's form.
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/xml_import/GravacaoImportacao.h"
#include "src/xml_import/DocumentosReferenciadosGravacao.h"
#include "src/xml_import/TitulosGravacaoImportacao.h"

using namespace korva::xml;

namespace {

// A missing edit and text that is not a real dd/MM/yyyy date both give a null QDate: "31/02/2024"
// comes back null, as an empty box does.
QDate DataDoEdit(const QLineEdit* edit)
{
    return edit ? QDate::fromString(edit->text().trimmed(), QStringLiteral("dd/MM/yyyy")) : QDate();
}

// One key per row, in table order and with repeats kept. The walk uses the table's own cursor and
// leaves it at the end, not on the row it started from.
std::vector<qint64> Chaves(platform::db::MemTable& tabela, const char* campo)
{
    std::vector<qint64> chaves;
    for (tabela.First(); !tabela.Eof(); tabela.Next())
        chaves.push_back(tabela.FieldByName(QLatin1String(campo))->AsLargeInt());
    return chaves;
}

}  // namespace

// Copies what the window shows at this moment into imp_.gravacao, which the import's save
// functions reach through imp_. Later changes in the grids do not reach it until this runs again,
// so the save steps that need fresh rows call it first.
void TF_Nota_Entrada_DE_PARA_Produtos::AtualizaGravacao()
{
    GravacaoImportada& g = imp_.gravacao;
    g.categoria = CategoriaDigitada();
    g.dataEntrada = DataEntrada();
    g.dataEmissao = DataDoEdit(edt_DataEmi);
    // Text that is not a plain whole number becomes 0, the same as no contract.
    g.contrato = edtContrato ? edtContrato->text().trimmed().toLongLong() : 0;
    g.vencimentoContrato = DataDoEdit(edtDataVencimento);
    g.ordensAnimais = Chaves(RxMemoryOcAnimais, "ID_ORDEM_COMPRA_GADO");
    g.boletins = Chaves(RxMemoryBO, "ID_BOLETIM_OCORRENCIA_DEV");
    // isVisibleTo asks whether the box would show once the window does, so the answer holds even
    // while the window itself is hidden.
    g.regraFinanceira = GBRegraFinanceira->isVisibleTo(this);
    LeItensTabela(RxMemoryData, g);
    g.custos = LeCustosGravacao(RxMDistribuicaoCusto);
    g.ordensCompra = OrdensCompraListadas();
    g.titulos = LeTitulosGravacao(RxMTitulos);
    g.documentos = LeDocumentosGravacao(RxMemoryDocRelacionados);
}

// Runs one save step and gives the refusals named here the form this window needs; other
// exceptions pass through unchanged.
void TF_Nota_Entrada_DE_PARA_Produtos::ComRecusasDaJanela(const std::function<void()>& passo)
{
    const QString numero = imp_.Numero() + QStringLiteral(" - ");
    try {
        passo();
    } catch (const QuantidadeNaoInformada& e) {
        RecusaValor(e.Message(), numero + e.Message(), QStringLiteral("Informação"));
    } catch (const UnidadeRecusada& e) {
        RecusaValor(e.Message(), numero + e.Message(), QStringLiteral("Informação"));
    } catch (const AlmoxarifadoNaoPermitido& e) {
        // A Multi CT-e run of V3 gets the refusal as an exception with its text and no box; the
        // other cases show the box and then abort.
        if (modoMultiCTe_ && versao_ == VersaoImportacao::V3)
            throw platform::Exception(e.Message());
        platform::ui::MessageDlg(e.Message(), platform::ui::mtInformation, platform::ui::mbOK);
        platform::Abort();
    } catch (const FornecedorTituloInativo&) {
        // V3 is tested before the Multi CT-e mode, so it passes the original exception on in both
        // modes. The replaced text is for V2 alone.
        if (versao_ == VersaoImportacao::V3)
            throw;
        if (modoMultiCTe_)
            throw platform::Exception(FornecedorTituloInativo::TextoCaixa());
        platform::ui::MessageDlg(FornecedorTituloInativo::TextoCaixa(), platform::ui::mtError, platform::ui::mbOK);
        platform::Abort();
    }
}

// Has to run before GravaItensNota and GravaCustosOrdensTitulos, because both read the grouped
// rows it leaves in RxMemoryDataAux.
void TF_Nota_Entrada_DE_PARA_Produtos::AgrupaItensGravacao(platform::db::Transaction&)
{
    AtualizaGravacao();
    btnVisualizaRegrasImpostos->setVisible(imp_.categoria.regrasAutomaticas);
    ComRecusasDaJanela([this] { RxMemoryDataAux = AgrupaItensImportacao(imp_); });
}

// Takes no new copy of the grids: it writes the rows already grouped, with imp_.gravacao as the
// last refresh left it.
void TF_Nota_Entrada_DE_PARA_Produtos::GravaItensNota(platform::db::Transaction& transacao, qint64 sequencialNota)
{
    ComRecusasDaJanela([&] { GravaItensImportacao(transacao, imp_, sequencialNota, RxMemoryDataAux); });
}

// Refreshes again because cost rows and titles may have changed since the items were grouped. The
// warehouse still comes from that grouping.
void TF_Nota_Entrada_DE_PARA_Produtos::GravaCustosOrdensTitulos(platform::db::Transaction& transacao,
                                                                qint64 sequencialNota)
{
    AtualizaGravacao();
    ComRecusasDaJanela([&] {
        GravaCustosOrdensTitulosImportacao(transacao, imp_, sequencialNota, RxMemoryDataAux.almoxarifado);
    });
}

// Runs outside ComRecusasDaJanela, so a refusal here reaches the caller as it was thrown.
void TF_Nota_Entrada_DE_PARA_Produtos::GravaDocumentosReferenciados(platform::db::Transaction& transacao,
                                                                    qint64 sequencialNota)
{
    AtualizaGravacao();
    GravaDocumentosReferenciadosImportacao(transacao, imp_, sequencialNota);
}
