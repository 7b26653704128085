// Small CT-e routines of the window: the pre-send check of a CT-e's tags,
// the outage words of a reply, the cancellation event of a reply field, the
// selection handlers of the two CT-e grids and the freight letters' incoming
// invoices after the documents dialog.
#include "src/edocs/U_eDoc.h"

#include "src/edocs/EnvioCTe.h"

#include "platform/db/Transaction.h"
#include "src/edocs/RegrasCTe.h"
#include "src/edocs/SQLPaginasCTe.h"
#include "src/edocs/SQLTagsCTe.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <QPushButton>

using namespace korva::edoc;

namespace {

// A missing column and a NULL both come back as an empty string, so a query variant that lacks a
// tag's column reads the same as one that has it unfilled.
QString Texto(platform::db::DataSet& q, const char* campo)
{
    const platform::db::Field* f = q.FindField(QString::fromLatin1(campo));
    return f && !f->IsNull() ? f->AsString() : QString();
}

// Tells whether the row carries a value at all. The check uses it on the cst columns to know which
// ICMS group is present, which an empty text alone would not show.
bool NaoNulo(platform::db::DataSet& q, const char* campo)
{
    const platform::db::Field* f = q.FindField(QString::fromLatin1(campo));
    return f && !f->IsNull();
}

// Closes the query when the scope ends, also when an exception leaves it, so the window's shared
// queries do not stay open after a failed check. It holds a reference, so the query must outlive
// it.
struct FechaAoSair {
    platform::db::Query& q;
    ~FechaAoSair() { q.Close(); }
};

}  // namespace

bool TF_eDoc::validarTagsCTe(const QString& numero, double id_cte)
{
    // The vehicle rows are copied into plain values, which lets the query close before the tags
    // query opens and leaves the rules free of any dataset.
    std::vector<VeiculoVerificacao> veiculos;
    {
        FechaAoSair fecha{Q_TagsCTeVeiculos};
        Q_TagsCTeVeiculos.Close();
        Q_TagsCTeVeiculos.ParamByName("id_cte")->SetAsFloat(id_cte);
        Q_TagsCTeVeiculos.Open();
        for (Q_TagsCTeVeiculos.First(); !Q_TagsCTeVeiculos.Eof(); Q_TagsCTeVeiculos.Next())
            veiculos.push_back({Texto(Q_TagsCTeVeiculos, "capKG_336"), Texto(Q_TagsCTeVeiculos, "placa_334"),
                                Texto(Q_TagsCTeVeiculos, "uf_342"), Texto(Q_TagsCTeVeiculos, "UF_349")});
    }
    IcmsVerificacao icms;
    bool temIcms = false;
    {
        FechaAoSair fecha{Q_TagsCTe};
        Q_TagsCTe.Close();
        // The branch of the CT-e's layout, as its text is built.
        Q_TagsCTe.SQL().SetText(sql::TagsCTe(korva::sql::Valor(
            QStringLiteral("SELECT versao_modal FROM korva_fis.cte WHERE id_cte = :id_cte"), {{"id_cte", id_cte}}).toString()));
        // The parameters are bound only after SetText, because the statement chosen for the layout
        // version is the one that declares them.
        Q_TagsCTe.ParamByName("id_cte")->SetAsFloat(id_cte);
        Q_TagsCTe.ParamByName("hashCSRT")->SetAsString(QString());
        Q_TagsCTe.Open();
        if (!Q_TagsCTe.IsEmpty()) {
            // Only the first row is read. The flag separates "no row", passed on as a null
            // pointer, from a row whose ICMS columns are all empty.
            temIcms = true;
            platform::db::Query& q = Q_TagsCTe;
            icms.tem609 = NaoNulo(q, "cst_609");
            icms.vBC_610 = Texto(q, "vBC_610");
            icms.pICMS_611 = Texto(q, "pICMS_611");
            icms.vICMS_612 = Texto(q, "vICMS_612");
            icms.tem613 = NaoNulo(q, "cst_613");
            icms.pRedBC_614 = Texto(q, "pRedBC_614");
            icms.vBC_615 = Texto(q, "vBC_615");
            icms.pICMS_616 = Texto(q, "pICMS_616");
            icms.vICMS_617 = Texto(q, "vICMS_617");
            icms.tem619 = NaoNulo(q, "cst_619");
            icms.vBCSTRet_620 = Texto(q, "vBCSTRet_620");
            icms.vICMSSTRet_621 = Texto(q, "vICMSSTRet_621");
            icms.pICMSSTRet_622 = Texto(q, "pICMSSTRet_622");
        }
    }
    // Every line of the result is logged, red or black, before the verdict is returned, so the
    // user sees all findings of a refused CT-e at once.
    const ResultadoVerificacaoCTe r = VerificaTagsCTe(numero, veiculos, temIcms ? &icms : nullptr);
    for (const LinhaVerificacao& linha : r.linhas)
        exibirLog(linha.texto, linha.vermelha ? QColor(Qt::red) : QColor(Qt::black));
    return r.aceito;
}

bool TF_eDoc::validarUF(const QString& uf) { return ValidaUF(uf); }

bool TF_eDoc::verificarSefazParalisado(const QString& resposta)
{
    // The qualified name is needed: inside this member an unqualified call would find the member
    // itself and not the namespace function.
    return korva::edoc::verificarSefazParalisado(resposta,
                                                 [this](const QString& t, const QColor& cor) { exibirLog(t, cor); });
}

QString TF_eDoc::extrairXmlEventoCTe(const QString& texto) { return ExtraiXmlEventoCTe(texto); }

void TF_eDoc::cxGridDBTViagemSelPropertiesEditValueChanged() { SelecaoDaGradeMudou(Q_Viagem); }

void TF_eDoc::cxGridDBTCTeAvulsoSelPropertiesEditValueChanged() { SelecaoDaGradeMudou(Q_Cte); }

// Shared by both CT-e grids; the caller passes the query behind the grid whose tick changed. It
// rebuilds the selection and then sets the buttons from it.
void TF_eDoc::SelecaoDaGradeMudou(platform::db::Query& Pagina)
{
    // The order matters: the old list is cleared, the grid's ticks are marked, and only then is
    // Q_CTeSelecionado reopened, so that it reflects the new selection.
    korva::LimpaClausulaIn(1);
    MarcaSelecaoDaGrade(Pagina);
    Q_CTeSelecionado.Close();
    Q_CTeSelecionado.Open();
    QString especie;
    bool foraDoSistema = false;
    if (!Q_CTeSelecionado.IsEmpty()) {
        // The last selected row decides for the whole selection. With three rows ticked, only the
        // third one's ESPECIE and outside-system flag count; First then puts the cursor back at
        // the start.
        Q_CTeSelecionado.Last();
        especie = Q_CTeSelecionado.FieldByName("ESPECIE")->AsString();
        foraDoSistema = Q_CTeSelecionado.FieldByName("DOCUMENTO_EMITIDO_FORA_SISTEMA")->AsInteger() == 1;
        Q_CTeSelecionado.First();
    }
    switch (AcoesPorEspecie(especie)) {
    case AcoesSelecaoCTe::Documento:
        habilitaBotoes(true, true);
        break;
    // Leaves only print and preview enabled among these buttons, set one by one because
    // habilitaBotoes is not called in this case.
    case AcoesSelecaoCTe::Papel:
        btnImprime->setEnabled(true);
        btnPreview->setEnabled(true);
        for (QPushButton* b : {btnEnvia, btnResolve, btnCancela, btnEncerra, btnReenvia, btnExporta, btnInutiliza,
                               btnDocumentos, BtnCertificados})
            b->setEnabled(false);
        btnTermoCompromisso->setVisible(false);
        break;
    case AcoesSelecaoCTe::Nenhuma:
        habilitaBotoes(false, false);
        break;
    }
    // Must stay after the switch, since the cases set the same button: a Papel selection disables
    // btnCancela, and a flag of 1 enables it again here.
    if (foraDoSistema)
        btnCancela->setEnabled(true);
}

// Goes through two lists with the same generator. Either may be closed or empty and is then
// skipped, and each one walked is left at its end.
void TF_eDoc::geraNotaEntradaCartaFrete()
{
    // The lists as the freight-letter printing left them.
    const auto gera = [](double IdCte) {
        // Each CT-e gets its own transaction. If the third one raises, the first two stay
        // committed and the exception ends the loop.
        platform::db::Transaction transacao(Data_Base());
        korva::sql::Executa(QStringLiteral("SELECT pkg_cte.gerar_nota_entrada_carta_frete(:id_cte)"),
                            {{"id_cte", IdCte}});
        transacao.Commit();
    };
    if (Q_CartaFrete.Active() && !Q_CartaFrete.IsEmpty())
        for (Q_CartaFrete.First(); !Q_CartaFrete.Eof(); Q_CartaFrete.Next())
            gera(Q_CartaFrete.FieldByName("ID_CTE")->AsFloat());
    if (Q_CartaFreteImpressa.Active() && !Q_CartaFreteImpressa.IsEmpty())
        for (Q_CartaFreteImpressa.First(); !Q_CartaFreteImpressa.Eof(); Q_CartaFreteImpressa.Next()) {
            const QVariant carta = Q_CartaFreteImpressa.FieldByName("SEQUENCIAL_CARTA_FRETE")->Value();
            // Letters that already have their incoming invoice are passed over, so running this
            // again over the printed list does not generate a second one.
            if (korva::sql::Existe(SQLNotaEntradaDaCartaFrete(), {{"SEQUENCIAL_CARTA_FRETE", carta}}))
                continue;
            gera(Q_CartaFreteImpressa.FieldByName("ID_CTE")->AsFloat());
        }
}
