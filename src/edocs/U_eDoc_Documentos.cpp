// "Documentos" and "Certificados": the documents that go with authorised
// invoices (duplicates, boletos) or, on the CT-e, trip and MDF-e pages, the
// trip documents; the transit guide or inspection certificate per invoice.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/api/CertificadoInspecao.h"
#include "src/edocs/comprovantes/RegrasDocumentos.h"
#include "src/edocs/comprovantes/RelatoriosComprovantes.h"
#include "src/edocs/comprovantes/SQLComprovantes.h"
#include "src/edocs/comprovantes/SaidaRelatorio.h"
#include "src/edocs/comprovantes/RotinaDuplicata.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/printing/api/DocumentosViagem.h"
#include "src/printing/api/ImpressaoBoletos.h"

#include <QPushButton>

namespace documentos = korva::edoc::documentos;

namespace {

// One row per outgoing invoice of key 7, newest first.
const QString kDocumentosFinanceiros = QStringLiteral(R"SQL(
SELECT s.codigo_empresa, r.distribuir,
       (SELECT count(*) FROM korva_ven.pedido p
          JOIN korva_fin.representante rp ON rp.codigo_representante = p.codigo_representante
          JOIN korva_fin.tipo_comissao tc ON tc.id_tipo_comissao = rp.id_tipo_comissao
         WHERE p.sequencial_romaneio = s.sequencial_romaneio
           AND rp.id_entidade = p.codigo_cliente AND tc.composicao = 'R') AS marchant,
       s.sequencial_romaneio,
       CASE WHEN coalesce(ep.tipo, en.tipo) = 'CA' THEN 'S' ELSE 'N' END AS duplicata,
       s.sequencial_nota_saida
  FROM korva_mat.nota_saida s
  LEFT JOIN korva_ven.romaneio r ON r.sequencial_romaneio = s.sequencial_romaneio
  LEFT JOIN korva_ven.pedido pd ON pd.sequencial_pedido = s.sequencial_pedido
  LEFT JOIN korva_fin.especie_cobranca ep ON ep.id_especie_cobranca = pd.id_especie_cobranca
  LEFT JOIN LATERAL (SELECT t.id_especie_cobranca FROM korva_fin.titulo_receber t
                      WHERE t.sequencial_nota_saida = s.sequencial_nota_saida
                      ORDER BY t.sequencial_titulo_receber LIMIT 1) AS tn ON true
  LEFT JOIN korva_fin.especie_cobranca en ON en.id_especie_cobranca = tn.id_especie_cobranca
 WHERE s.id_nota_fiscal IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 7)
 ORDER BY s.sequencial_nota_saida DESC)SQL");

// Orders of the load list whose representative has commission type 3.
const QString kVerificaMarchant = QStringLiteral(R"SQL(
SELECT count(*) AS quantidade
  FROM korva_ven.pedido p
  JOIN korva_fin.representante rp ON rp.codigo_representante = p.codigo_representante
 WHERE p.sequencial_romaneio = :sequencial_romaneio AND rp.id_tipo_comissao = 3)SQL");

// Empties the lists and enables the buttons again, whatever happened; the
// Paraguay layout's print panel has its own switch.
class FimDocumentos {
public:
    // The country setting is read once and kept, so that the controls disabled here are enabled
    // again through the same switch.
    explicit FimDocumentos(TF_eDoc& janela)
        : janela_(janela), paraguai_(korva::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860)
    {
        Habilita(false);
    }
    // Covers the early return of the transport pages and the exceptions that leave the click
    // handler.
    ~FimDocumentos() { Encerra(); }
    // Once: the lists emptied, the buttons enabled.
    void Encerra()
    {
        // btnDocumentosClick calls this itself before the stubs are printed; the destructor then
        // finds the flag set and does nothing.
        if (encerrado_)
            return;
        encerrado_ = true;
        // A failure while emptying the lists is swallowed so that the buttons are still enabled,
        // and so that it does not escape from the destructor.
        try {
            // The three lists filled for the NF-e pages. List 16, used by the transport pages, is
            // emptied just before it is filled instead.
            for (int chave : {7, 8, 9})
                korva::LimpaClausulaIn(chave);
        } catch (...) {
        }
        Habilita(true);
    }
    // A copy would empty the lists and enable the buttons a second time, at the end of its own
    // life.
    FimDocumentos(const FimDocumentos&) = delete;
    FimDocumentos& operator=(const FimDocumentos&) = delete;

private:
    void Habilita(bool habilitar)
    {
        if (paraguai_)
            janela_.habilitaControlesImpressao(habilitar, false);
        else
            janela_.habilitaBotoes(habilitar, false);
    }

    TF_eDoc& janela_;
    const bool paraguai_;
    bool encerrado_ = false;
};

}  // namespace

void TF_eDoc::btnDocumentosClick()
{
    const bool paginaTransporte = abaCTeAtiva() || abaMDFeAtiva();
    // The account's kind is read of the invoices selected on the NF-e pages.
    if (!paginaTransporte)
        selecionarNFe();
    // The first two routes leave before FimDocumentos exists, so this handler neither disables the
    // buttons nor touches the lists for them.
    switch (documentos::RotaDoTipoRemessa(retornaTipoRemessaConta())) {
    case documentos::RotaDocumentos::BoletosWeb:
        gerarBoletosPlugBoleto();
        return;
    case documentos::RotaDocumentos::Nada:
        return;
    case documentos::RotaDocumentos::Proprios:
        break;
    }
    // From here on, leaving the function by return or by exception enables the buttons again.
    FimDocumentos fim(*this);

    if (paginaTransporte) {
        // The CT-e marked on the page shown.
        korva::LimpaClausulaIn(16);
        try {
            // The order of the tests decides: the CT-e page, then the trip page, and the MDF-e
            // query when neither is visible.
            platform::db::Query& pagina = PaginaVisivel(TabSheetCTe) ? Q_Cte : PaginaVisivel(TabSheetViagem) ? Q_Viagem : Q_MDFe;
            // FindField lets a query without the mark or the CT-e column pass with an empty list,
            // where FieldByName would be used on a column that may be absent.
            if (pagina.Active() && pagina.FindField("SEL") && pagina.FindField("ID_CTE")) {
                for (pagina.First(); !pagina.Eof(); pagina.Next())
                    if (pagina.FieldByName("SEL")->AsInteger() == 1)
                        korva::InsereClausulaIn(16, pagina.FieldByName("ID_CTE")->AsFloat());
                pagina.First();
            }
        } catch (const std::exception&) {
            // A CT-e that cannot be listed leaves the documents of the others.
        }
        korva::impressao::DocumentosViagemRegistrados().ImprimeDocumentosViagem();
        geraNotaEntradaCartaFrete();
        return;
    }

    // kDocumentosFinanceiros selects by list 7, so the list must be emptied and filled before that
    // query is opened; leftovers would bring in invoices that are not selected.
    korva::LimpaClausulaIn(7);
    {
        platform::db::Query& notas = selecionarNFe();
        for (notas.First(); !notas.Eof(); notas.Next())
            korva::InsereClausulaIn(7, notas.FieldByName("ID_NOTA_FISCAL")->AsFloat());
        notas.First();
    }
    const auto financeiros = korva::sql::Abre(kDocumentosFinanceiros);
    // The query of the duplicates is chosen once for the whole selection, from the first row. With
    // invoices of sequence 101 and 105 selected, the descending order puts 105 first and its
    // company, load list and distribution decide.
    if (!financeiros->IsEmpty()) {
        const auto campo = [&financeiros](const char* nome) { return financeiros->FieldByName(nome); };
        const QString ramo = korva::RetornaRamoAtividade(campo("codigo_empresa")->AsInteger());
        // An invoice without a load list compares with null in the SQL, which matches no order, so
        // the count is 0 and the flag false.
        const bool comissao3 =
            korva::sql::Valor(kVerificaMarchant, {{"sequencial_romaneio", campo("sequencial_romaneio")->Value()}})
                .toInt()
            > 0;
        // Kept in a member of the window, and left at its earlier value when the selection gave no
        // row.
        sql_impressao_duplicata = documentos::ConsultaDuplicata(ramo, campo("marchant")->AsInteger(),
                                                                 campo("distribuir")->AsString(), comissao3);
    }

    // Lists 8 and 9 split the invoices between duplicates and boletos; both start empty so that
    // earlier runs do not mix in.
    korva::LimpaClausulaIn(8);
    korva::LimpaClausulaIn(9);
    bool duplicatas = false, boletos = false;
    double empresa = 0;
    for (financeiros->First(); !financeiros->Eof(); financeiros->Next()) {
        // Overwritten on each row, so the boleto options below receive the company of the last row
        // read, or 0 when there is none.
        empresa = financeiros->FieldByName("codigo_empresa")->AsFloat();
        const QVariant saida = financeiros->FieldByName("sequencial_nota_saida")->Value();
        // The collection kind of the order comes before that of the first receivable. An order
        // without a kind whose first receivable has type CA yields S and goes to list 8; with no
        // kind on either side the result is N and the invoice goes to list 9.
        if (financeiros->FieldByName("duplicata")->AsString() == u"S") {
            korva::InsereClausulaIn(8, saida);
            duplicatas = true;
        } else {
            korva::InsereClausulaIn(9, saida);
            boletos = true;
        }
    }
    korva::impressao::OpcoesBoleto opcoes;
    opcoes.Empresa = empresa;
    opcoes.EnviaBoletoApenasSeNaoExistir = 0;

    // Decided by the lists and not by the user: one selection may print duplicates, boletos or
    // both, in this order.
    if (duplicatas) {
        const QString imprime = korva::RetornaConfig(QStringLiteral("imprime_duplicata")).toString();
        switch (documentos::ImpressaoPedida(imprime)) {
        case documentos::ImpressaoDuplicata::Padrao:
            korva::impressao::ImpressaoBoletosRegistrada().VisualizaDuplicatas();
            break;
        case documentos::ImpressaoDuplicata::Rotina:
            // Only the known failure text of the routine becomes a message, after which the
            // boletos still follow. Another exception goes up, and fim restores the buttons on the
            // way.
            try {
                documentos::ExecutaRotinaDuplicata(imprime.toUpper(), reinterpret_cast<void**>(&F_eDoc));
            } catch (const platform::Exception& erro) {
                if (QString::fromUtf8(erro.what()) != documentos::kFalhaRotinaDuplicata)
                    throw;
                platform::ui::MessageDlg(documentos::kFalhaRotinaDuplicata, platform::ui::mtError,
                                         {platform::ui::mbOK});
            }
            break;
        case documentos::ImpressaoDuplicata::Nenhuma:
            break;
        case documentos::ImpressaoDuplicata::NaoHomologada:
            platform::ui::MessageDlg(documentos::AvisoLayoutNaoHomologado(imprime), platform::ui::mtWarning,
                                     {platform::ui::mbOK});
            // Ends the click here: the boletos, the voucher and the stubs are not reached.
            platform::Abort();
        }
    }

    // Placed after the duplicates and before the boletos, so the duplicates are handled before
    // this check of the selection.
    verificaSelecaoAutorizada(selecionarNFe());

    if (boletos) {
        // The approval check of the boletos is made only when there are open receivables; without
        // them the user just gets the warning.
        if (semTitulosEmAberto())
            platform::ui::MessageDlg(QStringLiteral("Os Títulos a Receber estão baixados! Para reimprimir os boletos "
                                                    "precisa ser feito direto no programa de Títulos a Receber."),
                                     platform::ui::mtWarning, {platform::ui::mbOK});
        else if (verificaHomologacaoBoletos())
            korva::impressao::ImpressaoBoletosRegistrada().GerenciarGeracaoBoleto(
                opcoes, korva::impressao::TOperacaoBoleto::opVisualizar, true, false);
    }

    korva::edoc::comprovantes::RelatorioVoucher voucher;
    // Reads the current row only, so one voucher at most is prepared per click, for that invoice.
    // When Prepara returns false nothing is sent.
    if (!Q_NFeSelecionada.IsEmpty() && voucher.Prepara(Q_NFeSelecionada.FieldByName("ID_NOTA_FISCAL")->Value()))
        SaidaDosRelatorios()
            .Envia(voucher.Relatorio(), true, this);
    // Called by hand so that the lists are emptied and the buttons enabled before the stubs, which
    // do not need them; the destructor has nothing left to do.
    fim.Encerra();

    // The stubs of the load lists shown; a failure here is left unreported.
    try {
        korva::edoc::comprovantes::RelatorioCanhotos relatorio(korva::edoc::comprovantes::sql::RelatorioRomaneios());
        if (relatorio.Prepara())
            SaidaDosRelatorios()
                .Envia(relatorio.Relatorio(), true, this);
    } catch (const std::exception&) {
    }
}

void TF_eDoc::BtnCertificadosClick()
{
    platform::db::Query& notas = selecionarNFe();
    // Checked once for the whole selection, before the first certificate is printed.
    verificaSelecaoAutorizada(notas);
    korva::edoc::CertificadoInspecao& certificado = korva::edoc::CertificadoInspecaoRegistrado();
    for (notas.First(); !notas.Eof(); notas.Next()) {
        // Created anew on each pass, so that no value of the previous invoice is carried over.
        korva::edoc::DocumentoCertificado documento;
        documento.sequencialNota = notas.FieldByName("SEQUENCIAL_NOTA")->AsLargeInt();
        documento.numeroDocumento = notas.FieldByName("NUMERO_DOCUMENTO")->AsLargeInt();
        documento.codigoEmpresa = notas.FieldByName("CODIGO_EMPRESA")->AsLargeInt();
        documento.nomeEmpresa = notas.FieldByName("NOME_EMPRESA")->AsString();
        documento.cidade = notas.FieldByName("CIDADE")->AsString();
        certificado.ImprimeCertificado(this, documento);
    }
    // The cursor goes back to the first row for the next reader of the selection.
    notas.First();
}
