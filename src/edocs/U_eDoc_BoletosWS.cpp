// Boletos through the boleto web service from the e-document window: the
// titles of the romaneio page's load lists (or of the NF-e page's invoice)
// get their missing "nosso número", are registered, requested for printing
// ("GESTAO_VENDAS", "E-DOC") and printed as one batch.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/ui/WaitCursor.h"
#include "src/edocs/RegrasBoletosWS.h"
#include "src/edocs/SQLBoletosWS.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/RotinasQuery.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/printing/api/ServicoBoletosWeb.h"

#include <QThread>

#include <utility>
#include <vector>

namespace ws = korva::edoc::boletos_ws;

namespace {

// The visible page decides which invoices or titles are read, and their keys travel to the SQL
// through numbered lists in the database. Opening a query fills the list it depends on, so the
// order matters: first the page's invoices, then the title parameters, then the print request,
// which takes its titles from the parameters. The same chain answers which remittance kind the
// account has, in which case the caller's lists are saved and restored around it. In a full run,
// titles get their bank number first, and the parameters are read again before registration.
constexpr int kChaveNotas = 9;
// Lists 10 and 12 both hold sequencial_titulo_receber: 10 selects the titles of the NF-e page's
// invoice, 12 those to be requested for printing.
constexpr int kChaveTitulos = 10;
constexpr int kChaveSolicitacao = 12;
constexpr int kChaveRomaneios = 13;

// Unlike ChavesDoChamador, this also empties the print request list, as it closes a complete run
// rather than a lookup.
void EsvaziaChaves()
{
    for (int chave : {kChaveNotas, kChaveTitulos, kChaveSolicitacao, kChaveRomaneios})
        korva::LimpaClausulaIn(chave);
}

// The lists as a caller had them, put back when the kind has been read (the
// system's own boletos fill list 9 before asking it).
class ChavesDoChamador {
public:
    // Copies the rows into memory, so it must be built before any query of the lookup opens. List
    // 12 is left out because reading the kind never opens the print request query.
    ChavesDoChamador()
    {
        platform::db::Query q(&Data_Base());
        q.SQL().SetText(QStringLiteral("SELECT chave, numero FROM korva.clausula_in WHERE chave IN (9, 10, 13) "
                                       "ORDER BY chave, numero"));
        q.Open();
        for (; !q.Eof(); q.Next())
            linhas_.emplace_back(int(q.Fields(0)->AsInteger()), q.Fields(1)->AsFloat());
    }
    // Clears before inserting, so rows added by the lookup do not stay. If the caller had 501 and
    // 502 in list 9 and the lookup wrote 700, the list is 501 and 502 again.
    void Repoe() const
    {
        for (int chave : {kChaveNotas, kChaveTitulos, kChaveRomaneios})
            korva::LimpaClausulaIn(chave);
        for (const auto& [chave, numero] : linhas_)
            korva::InsereClausulaIn(chave, numero);
    }

private:
    std::vector<std::pair<int, double>> linhas_;
};

}  // namespace

void TF_eDoc::PreparaConsultasPlugBoleto()
{
    // The designed text doubles as the "already prepared" mark. It is assigned last, so a failure
    // halfway lets the next call prepare everything again.
    if (!FSQLPlugBoleto.isEmpty())
        return;
    for (platform::db::Query* q :
         {&Q_NotasPlugBoleto, &Q_NotaSaidaPlugBoleto, &Q_ParametrosPlugBoleto, &Q_Obs_Bancos, &Q_SolicitaPlugBoleto})
        q->SetDatabase(&Data_Base());
    // Q_ParametrosPlugBoleto gets no text here, because reabrirParametrosPlugBoleto composes it
    // for each opening.
    Q_NotasPlugBoleto.SQL().SetText(ws::SQLNotasPlugBoleto());
    Q_NotaSaidaPlugBoleto.SQL().SetText(ws::SQLNotaSaidaPlugBoleto());
    Q_Obs_Bancos.SQL().SetText(ws::SQLObsBancos());
    Q_SolicitaPlugBoleto.SQL().SetText(ws::SQLSolicitaPlugBoleto());
    Q_NotasPlugBoleto.BeforeOpen = [this](platform::db::DataSet&) {
        // Cleared even when no romaneio is open, so the list then stays empty instead of keeping
        // the load lists of an earlier opening.
        korva::LimpaClausulaIn(kChaveRomaneios);
        if (!Q_Romaneio.Active())
            return;
        for (Q_Romaneio.First(); !Q_Romaneio.Eof(); Q_Romaneio.Next())
            korva::InsereClausulaIn(kChaveRomaneios,
                                    double(Q_Romaneio.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsInteger()));
        Q_Romaneio.First();
    };
    Q_NotaSaidaPlugBoleto.BeforeOpen = [this](platform::db::DataSet&) {
        // With no invoice on the NF-e page the parameter is set to null rather than left at the
        // previous invoice's id.
        Q_NotaSaidaPlugBoleto.ParamByName(QStringLiteral("ID_NOTA_FISCAL"))
            ->SetValue(Q_NFe.Active() && !Q_NFe.IsEmpty() ? Q_NFe.FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->Value()
                                                          : QVariant());
    };
    Q_Obs_Bancos.BeforeOpen = [this](platform::db::DataSet&) {
        // Bank and account come from the current row of the title parameters, so that query must
        // be open and standing on the title whose notes are wanted.
        Q_Obs_Bancos.ParamByName(QStringLiteral("BANCO"))
            ->SetValue(Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("CODIGO_BANCO"))->Value());
        Q_Obs_Bancos.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
            ->SetValue(Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT"))->Value());
    };
    Q_SolicitaPlugBoleto.BeforeOpen = [this](platform::db::DataSet&) {
        // The titles come from the parameters query, which has to be open by now. Walking it moves
        // its cursor, hence the return to the first row.
        korva::LimpaClausulaIn(kChaveSolicitacao);
        for (Q_ParametrosPlugBoleto.First(); !Q_ParametrosPlugBoleto.Eof(); Q_ParametrosPlugBoleto.Next())
            korva::InsereClausulaIn(
                kChaveSolicitacao,
                Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsFloat());
        Q_ParametrosPlugBoleto.First();
    };
    // The designed text, kept so that every opening starts from it.
    FSQLPlugBoleto = korva::impressao::ServicoBoletosWebRegistrado().SqlDadosBoletoDesenhado();
}

// Closing first makes BeforeOpen run again with the page's present rows. Call it before
// reabrirParametrosPlugBoleto, which builds its list from the result.
void TF_eDoc::reabrirNotasPlugBoleto()
{
    if (PaginaVisivel(TabSheetRomaneio)) {
        Q_NotasPlugBoleto.Close();
        Q_NotasPlugBoleto.Open();
    } else if (PaginaVisivel(TabSheetNFe)) {
        Q_NotaSaidaPlugBoleto.Close();
        Q_NotaSaidaPlugBoleto.Open();
    }
}

// Fills the list for the visible page, switches on the matching criterion block and opens the
// titles with today as base date. On any other page the designed text is used with its blocks
// untouched.
void TF_eDoc::reabrirParametrosPlugBoleto()
{
    Q_ParametrosPlugBoleto.Close();
    const QStringList blocos{QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-01")};
    QString sql = FSQLPlugBoleto;
    // The page decides the list: the load lists' invoices or the invoice's titles.
    if (PaginaVisivel(TabSheetRomaneio)) {
        korva::LimpaClausulaIn(kChaveNotas);
        if (Q_NotasPlugBoleto.Active())
            for (Q_NotasPlugBoleto.First(); !Q_NotasPlugBoleto.Eof(); Q_NotasPlugBoleto.Next())
                korva::InsereClausulaIn(kChaveNotas,
                                        Q_NotasPlugBoleto.FieldByName(QStringLiteral("sequencial_nota_saida"))->AsFloat());
        // Both blocks are switched off before one is switched on, so whichever was active in the
        // designed text, only CRITERIO-01, the one for list 9, remains.
        sql = korva::AtivaBlocoTexto(korva::AtivaBlocoTexto(sql, blocos, false), {QStringLiteral("CRITERIO-01")}, true);
    } else if (PaginaVisivel(TabSheetNFe)) {
        korva::LimpaClausulaIn(kChaveTitulos);
        if (Q_NotaSaidaPlugBoleto.Active())
            for (Q_NotaSaidaPlugBoleto.First(); !Q_NotaSaidaPlugBoleto.Eof(); Q_NotaSaidaPlugBoleto.Next())
                korva::InsereClausulaIn(
                    kChaveTitulos, Q_NotaSaidaPlugBoleto.FieldByName(QStringLiteral("sequencial_titulo_receber"))->AsFloat());
        sql = korva::AtivaBlocoTexto(korva::AtivaBlocoTexto(sql, blocos, false), {QStringLiteral("CRITERIO-00")}, true);
    }
    Q_ParametrosPlugBoleto.SQL().SetText(sql + ws::OrdemParametrosPlugBoleto());
    // The text has just been replaced, so the parameters are set at each opening, before Open.
    Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("OPCAO_VALOR"))->SetAsInteger(0);
    Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("DATA_BASE"))->SetAsDateTime(platform::Clock::Today().startOfDay());
    Q_ParametrosPlugBoleto.Open();
}

void TF_eDoc::fecharConsultasPlugBoleto()
{
    for (platform::db::Query* q :
         {&Q_SolicitaPlugBoleto, &Q_ParametrosPlugBoleto, &Q_NotasPlugBoleto, &Q_NotaSaidaPlugBoleto, &Q_Obs_Bancos})
        q->Close();
}

// The default account of the first title speaks for all titles of the page. Without a title or an
// account row the text stays empty, and TipoRemessaOuSM settles the kind returned.
QString TF_eDoc::retornaTipoRemessaConta()
{
    const ChavesDoChamador chaves;
    PreparaConsultasPlugBoleto();
    reabrirNotasPlugBoleto();
    reabrirParametrosPlugBoleto();
    QString tipo;
    if (!Q_ParametrosPlugBoleto.IsEmpty()) {
        Q_ParametrosPlugBoleto.First();
        platform::db::Query conta(&Data_Base());
        conta.SQL().SetText(ws::SQLTipoRemessaConta());
        conta.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
            ->SetValue(Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT"))->Value());
        conta.Open();
        if (!conta.IsEmpty())
            tipo = conta.Fields(0)->AsString();
    }
    // Must come after both reopenings, since those are what rewrite the lists. The kind is already
    // copied into tipo, so the queries can be closed.
    chaves.Repoe();
    fecharConsultasPlugBoleto();
    return ws::TipoRemessaOuSM(tipo);
}

// Runs in a transaction of its own per title, so one failure neither undoes the numbers already
// made nor stops the titles that follow.
void TF_eDoc::gerarNossoNumeroTitulo(qint64 SequencialTituloReceber, const QString& NumeroTitulo)
{
    try {
        platform::db::Transaction transacao(Data_Base());
        // Read again under the title's lock: a number another clerk made
        // meanwhile is kept, not replaced by a second one.
        platform::db::Query trava(&Data_Base());
        // If two clerks reach the same title, the second waits on this row until the first
        // commits, then reads the new number and leaves by the return below.
        trava.SQL().SetText(QStringLiteral("SELECT numero_titulo_banco FROM korva_fin.titulo_receber "
                                           "WHERE sequencial_titulo_receber = CAST(:titulo AS numeric) FOR UPDATE"));
        trava.ParamByName(QStringLiteral("titulo"))->SetAsInteger(SequencialTituloReceber);
        trava.Open();
        if (!trava.IsEmpty() && !ws::PrecisaNossoNumero(trava.Fields(0)->IsNull() ? QVariant() : trava.Fields(0)->Value()))
            return;
        platform::db::Query bloco(&Data_Base());
        bloco.SQL().SetText(ws::SQLGeraNossoNumero());
        bloco.ParamByName(QStringLiteral("p_sequencial_titulo_receber"))->SetAsInteger(SequencialTituloReceber);
        bloco.ExecSQL();
        transacao.Commit();
    } catch (const std::exception& erro) {
        // Rolled back; the inclusion goes on, the title named in red.
        exibirLog(ws::FalhaNossoNumero(NumeroTitulo, korva::edoc::TextoDoErro(erro)), Qt::red);
    }
}

void TF_eDoc::solicitarImpressaoBoletosPlugBoleto()
{
    auto& servico = korva::impressao::ServicoBoletosWebRegistrado();
    // Reopening makes BeforeOpen refill list 12 from the titles now in Q_ParametrosPlugBoleto.
    Q_SolicitaPlugBoleto.Close();
    Q_SolicitaPlugBoleto.Open();
    if (Q_SolicitaPlugBoleto.IsEmpty())
        return;
    // The request comes first, then the printing, both on the same rows.
    servico.SolicitarImpressaoBoletosPlugBoleto(Q_SolicitaPlugBoleto, QStringLiteral("GESTAO_VENDAS"),
                                                QStringLiteral("E-DOC"), QString());
    servico.ImprimirBoletosPlugBoleto(Q_SolicitaPlugBoleto, QStringLiteral("Print"), nullptr, QString());
}

void TF_eDoc::gerarBoletosPlugBoleto()
{
    try {
        auto& servico = korva::impressao::ServicoBoletosWebRegistrado();
        PreparaConsultasPlugBoleto();
        reabrirNotasPlugBoleto();
        reabrirParametrosPlugBoleto();
        // Only the first title is tested, but the loop visits all of them; gerarNossoNumeroTitulo
        // checks each again under lock and keeps a number that exists.
        if (!Q_ParametrosPlugBoleto.IsEmpty()
            && ws::PrecisaNossoNumero(Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO"))->Value())) {
            for (Q_ParametrosPlugBoleto.First(); !Q_ParametrosPlugBoleto.Eof(); Q_ParametrosPlugBoleto.Next())
                gerarNossoNumeroTitulo(
                    Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsLargeInt(),
                    Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString());
            // The open rows still show the titles without their numbers; registration needs them
            // read again.
            reabrirParametrosPlugBoleto();
        }
        exibirLog(QStringLiteral("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."), Qt::black);
        {
            const platform::ui::WaitCursor ampulheta;
            // Q_Obs_Bancos is handed over unopened; its BeforeOpen takes bank and account from the
            // title row current at that moment.
            servico.IncluirBoletosPlugBoleto(Q_ParametrosPlugBoleto, &Q_Obs_Bancos, RichProgresso);
            // The service takes a moment before a registered boleto can be asked for.
            QThread::msleep(150);
        }
        solicitarImpressaoBoletosPlugBoleto();
        EsvaziaChaves();
        fecharConsultasPlugBoleto();
    } catch (const platform::EAbort&) {
    } catch (const std::exception& erro) {
        exibirLog(korva::edoc::TextoDoErro(erro), Qt::red);
    }
}
