// Single-value lookups of an invoice, a coupon, a CT-e and an MDF-e, and the
// checks the document actions run: technical notes, cattle-purchase guides,
// the billing date, retained ICMS-ST units, the CT-e's e-mail line and mode.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/GeradorTX2CTe.h"
#include "src/edocs/GeradorTX2MDFe.h"
#include "src/edocs/GeradorTX2NFe.h"
#include "src/edocs/RegrasSelecao.h"
#include "src/edocs/RegrasTX2.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace {

// Runs a query with one bound parameter and returns the first column of the first row. No row
// gives a null QVariant, which the callers convert to 0 or an empty text, so a missing record and
// a null column look the same to them.
QVariant Primeiro(const QString& Sql, const QString& Param, const QVariant& Valor)
{
    platform::db::Query q(&Data_Base());
    q.SQL() << Sql;
    q.ParamByName(Param)->SetValue(Valor);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0)->Value();
}

}  // namespace

// Gives 0 when the invoice does not exist or has no company.
qint64 TF_eDoc::retornaEmpresaNFe(int IdNota)
{
    return Primeiro(QStringLiteral("SELECT codigo_empresa FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = :id"),
                    QStringLiteral("id"), IdNota)
        .toLongLong();
}

// The intermediary belongs to the order category, not to the invoice. The inner join drops an
// invoice without a matching category, and the result is then an empty text.
QString TF_eDoc::retornaCnpjIntermediadorNFe(int IdNota)
{
    return Primeiro(QStringLiteral("SELECT c.cnpj_intermediador FROM korva_nfe.nota_fiscal n "
                                   "JOIN korva_ven.categoria_pedido c ON c.sequencial_categoria_pedido = n.categoria "
                                   "WHERE n.id_nota_fiscal = :id"),
                    QStringLiteral("id"), IdNota)
        .toString();
}

// Follows the same path from invoice to category as retornaCnpjIntermediadorNFe, with the same
// empty result when the join finds nothing.
QString TF_eDoc::retornaIdentificacaoPerfilNFe(int IdNota)
{
    return Primeiro(QStringLiteral("SELECT c.identificacao_perfil FROM korva_nfe.nota_fiscal n "
                                   "JOIN korva_ven.categoria_pedido c ON c.sequencial_categoria_pedido = n.categoria "
                                   "WHERE n.id_nota_fiscal = :id"),
                    QStringLiteral("id"), IdNota)
        .toString();
}

qint64 TF_eDoc::retornaEmpresaCupom(qint64 IdCupom)
{
    // The coupon connection reaches this same database.
    return Primeiro(QStringLiteral("SELECT codigo_empresa FROM korva_pdv.cupom WHERE id_cupom = :id"),
                    QStringLiteral("id"), IdCupom)
        .toLongLong();
}

// The number returned is the key the two PDV category look-ups below filter by. A coupon that is
// missing or has no category gives 0.
qint64 TF_eDoc::retornaCategoriaCupom(qint64 IdCupom)
{
    return Primeiro(QStringLiteral("SELECT sequencial_categoria_pedido FROM korva_pdv.cupom WHERE id_cupom = :id"),
                    QStringLiteral("id"), IdCupom)
        .toLongLong();
}

// Reads the category table of the korva_pdv schema, whereas the invoice look-ups use the one in
// korva_ven. A category number from one side must not be passed to the other.
QString TF_eDoc::retornaCnpjIntermediadorCategoriaPDV(qint64 Categoria)
{
    return Primeiro(QStringLiteral("SELECT cnpj_intermediador FROM korva_pdv.categoria_pedido "
                                   "WHERE sequencial_categoria_pedido = :categoria"),
                    QStringLiteral("categoria"), Categoria)
        .toString();
}

QString TF_eDoc::retornaIdentificacaoPerfilCategoriaPDV(qint64 Categoria)
{
    return Primeiro(QStringLiteral("SELECT identificacao_perfil FROM korva_pdv.categoria_pedido "
                                   "WHERE sequencial_categoria_pedido = :categoria"),
                    QStringLiteral("categoria"), Categoria)
        .toString();
}

// Zero covers three cases: the flag is null, the CT-e does not exist, or its category does not.
double TF_eDoc::documentoCTeEmitidoForaSistema(qint64 IdCte)
{
    return Primeiro(QStringLiteral("SELECT coalesce(c.documento_emitido_fora_sistema, 0) FROM korva_fis.cte t "
                                   "JOIN korva_fis.categoria_cte c ON c.id_categoria_cte = t.id_categoria_cte "
                                   "WHERE t.id_cte = :id"),
                    QStringLiteral("id"), IdCte)
        .toDouble();
}

// Derives the one-letter environment from the label on the window, so the label is state and not
// just display. "Homologação" gives "H" and "Produção" gives "P"; an empty label counts as "P".
QString TF_eDoc::AmbienteDaJanela() const
{
    // "-" is the label before any status answer.
    const QString ambiente = lblAmbiente->text().trimmed();
    return ambiente.isEmpty() || ambiente == u"-" ? QStringLiteral("P") : ambiente.left(1).toUpper();
}

// The generator holds the rule; one is built with default settings just for this call. The
// environment comes from the caller here, not from the window's label.
QDateTime TF_eDoc::dataVigenciaNotaTecnica(const QString& CodTecnico, const QString& ModeloDocumento,
                                           const QString& Ambiente, double Versao, qint64 Empresa)
{
    korva::edoc::GeradorTX2NFe gerador(Data_Base(), {});
    return gerador.dataVigenciaNotaTecnica(CodTecnico, ModeloDocumento, Ambiente, Versao, Empresa);
}

QDateTime TF_eDoc::dataVigenciaNotaTecnicaCupom(const QString& CodTecnico, const QString& ModeloDocumento,
                                                const QString& Ambiente, double Versao, qint64 Empresa)
{
    // The coupon connection reaches this same database: one statement serves both.
    return dataVigenciaNotaTecnica(CodTecnico, ModeloDocumento, Ambiente, Versao, Empresa);
}

// Unlike the NF-e variant, the environment is not a parameter: it is taken from the window's label
// at the moment of the call, so a change of label can change the answer.
QDateTime TF_eDoc::dataVigenciaNotaTecnicaMDFe(const QString& CodigoNota, double Versao, qint64 IdMdfe)
{
    korva::edoc::GeradorTX2MDFe gerador(Data_Base(), {AmbienteDaJanela(), QString()});
    return gerador.dataVigenciaNotaTecnicaMDFe(CodigoNota, Versao, IdMdfe);
}

bool TF_eDoc::notaTecnicaVigenteVersao(const QString& Nota, double Versao, qint64 IdMdfe)
{
    korva::edoc::GeradorTX2MDFe gerador(Data_Base(), {AmbienteDaJanela(), QString()});
    return gerador.notaTecnicaVigenteVersao(Nota, Versao, IdMdfe);
}

// Shorthand for notaTecnicaVigenteVersao with the note and version fixed.
bool TF_eDoc::notaTecnicaVigente(qint64 IdMdfe)
{
    return notaTecnicaVigenteVersao(QStringLiteral("2021.001"), 1.01, IdMdfe);
}

// The list is passed by reference, so what the generator does to it reaches the caller directly.
// The generator itself lives for this call only.
void TF_eDoc::adicionarEmailDestinatarioCTe(QStringList& CTe, qint64 IdCte)
{
    korva::edoc::GeradorTX2CTe gerador(Data_Base(), ContextoTX2DoCTe());
    gerador.adicionarEmailDestinatarioCTe(CTe, IdCte);
}

// Answers through Modo and, in contingency, also changes the window: environment label, mode combo
// and reason box. In normal mode the window is left as it stands.
void TF_eDoc::retornaModoCTe(QString& Modo)
{
    const QString resposta = cliente_.Get(QStringLiteral("/ManagerAPIWeb/cte/modo?getconfig"));
    // Checked before the text is searched, because any answer without the FSDA mark counts as
    // normal mode below, and an error text would be read that way too.
    korva::edoc::validaException(resposta, cliente_.Delimitador());
    // The upper-case copy makes both searches ignore case; the environment character itself is
    // read from the original answer.
    const QString maiusculas = resposta.toUpper();
    if (!maiusculas.contains(QLatin1String("MODOOPERACAO=FSDA"))) {
        Modo = QStringLiteral("NORMAL");
        return;
    }
    Modo = QStringLiteral("CONTINGENCIA");
    // Without "AMBIENTE=" the ninth character stands for the environment.
    const qsizetype marca = maiusculas.indexOf(QLatin1String("AMBIENTE="));
    // The mark is nine characters long, so adding 9 lands on the value. In
    // "MODOOPERACAO=FSDA;AMBIENTE=2" the mark starts at 18 and the value is at 27. Without the
    // mark, index 8 is the ninth character.
    const qsizetype posicao = marca >= 0 ? marca + 9 : 8;
    // An answer too short for that position gives a null character instead of an out-of-range
    // read. It is not '2', so the label then says production.
    const QChar ambiente = posicao < resposta.size() ? resposta.at(posicao) : QChar();
    // The first letter of this text is what AmbienteDaJanela returns later, so rewording it would
    // change the environment passed to the MDF-e generator.
    lblAmbiente->setText(ambiente == u'2' ? QStringLiteral("Homologação") : QStringLiteral("Produção"));
    comboModo->setCurrentIndex(1);
    GroupBoxMotivoContingencia->setVisible(true);
}

// True needs both conditions: the company's parameter is 1 and the purchase order has at least one
// guide number. With the parameter off the guides are not even queried.
bool TF_eDoc::verificaGuiaRecolhimentoCompraGado(qint64 IdOrdemCompraGado, qint64 Empresa)
{
    const QVariant informa =
        Primeiro(QStringLiteral("SELECT coalesce(informar_guia_recolhimento, 0) FROM korva_pec.parametro_ordem_compra_gado "
                                "WHERE codigo_empresa = :empresa"),
                 QStringLiteral("empresa"), Empresa);
    // A company with no parameter row yields a null value, which converts to 0 and so behaves like
    // the parameter switched off.
    if (informa.toInt() != 1)
        return false;
    // count(numero_guia) skips nulls, so a guide row recorded without its number does not count.
    return Primeiro(QStringLiteral("SELECT count(numero_guia) FROM korva_pec.ordem_compra_guia_rec_icms "
                                   "WHERE id_ordem_compra_gado = :ordem"),
                    QStringLiteral("ordem"), IdOrdemCompraGado)
               .toLongLong()
           > 0;
}

// Returns quietly when the billing date is accepted. An unreadable date leaves as EConvertError
// for the caller to handle; a refusal by the rule is shown here and then ends the action with an
// abort.
void TF_eDoc::validarDataFaturamento(const QString& DataFaturamento, const QString& DataNota, qint64 Empresa)
{
    // The format is strict and the date must exist: "31/02/2024" gives an invalid date and is
    // refused before any query runs.
    const QDate data = QDate::fromString(DataFaturamento, QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid())
        throw platform::EConvertError(QStringLiteral("'%1' não é uma data válida").arg(DataFaturamento));
    platform::db::Query q(&Data_Base());
    q.SQL() << QStringLiteral("SELECT situacao FROM korva_fis.controle_data_faturamento "
                              "WHERE data_faturamento = :data AND codigo_empresa = :empresa");
    // Bound as a date and not as the typed text, so the match does not depend on a date format of
    // the database session.
    q.ParamByName(QStringLiteral("data"))->SetValue(data);
    q.ParamByName(QStringLiteral("empresa"))->SetAsInteger(Empresa);
    q.Open();
    try {
        // The rule is told separately whether a control row exists and what status it holds, since
        // an empty status alone could mean either no row or a blank one. It refuses by throwing.
        korva::edoc::RegraDataFaturamento(!q.IsEmpty(), q.IsEmpty() ? QString() : q.Fields(0)->AsString(),
                                          DataFaturamento, DataNota);
    } catch (const platform::Exception& recusa) {
        // Only platform exceptions thrown by the rule are turned into a message. Failures of the
        // query above lie outside the try and pass through to the caller.
        platform::ui::MessageDlg(recusa.Message(), platform::ui::mtError, {platform::ui::mbOK});
        platform::Abort();
    }
}

// For each entry item the outgoing invoice draws on, works out how much is left when only the
// other outgoing invoices are counted, and stores that on a control row of those others. It finds
// the items through the invoice's own control rows, so it has to run before
// excluirControleICMSSTRetido deletes them.
void TF_eDoc::atualizarUnidadesIcmsStRetido(const QString& SequencialNotaSaida)
{
    platform::db::Query linhas(&Data_Base());
    linhas.SQL() << QStringLiteral(
        "SELECT c.id_controle_icmsst_retido, c.sequencial_nota_entrada, c.codigo_material "
        "FROM korva_ven.controle_icmsst_retido c JOIN korva_mat.item_entrada i "
        "ON i.sequencial_nota_entrada = c.sequencial_nota_entrada AND i.codigo_material = c.codigo_material "
        "WHERE c.sequencial_nota_saida = CAST(:saida AS numeric) ORDER BY c.id_controle_icmsst_retido");
    // The number arrives as text and is cast in the statement; a text that is not numeric makes
    // the query fail rather than match nothing.
    linhas.ParamByName(QStringLiteral("saida"))->SetAsString(SequencialNotaSaida);
    linhas.Open();
    if (linhas.IsEmpty() || linhas.FieldByName(QStringLiteral("sequencial_nota_entrada"))->AsFloat() <= 0)
        return;
    for (; !linhas.Eof(); linhas.Next()) {
        platform::db::Query resto(&Data_Base());
        // The window sum is computed before LIMIT cuts the result, so it covers every matching row
        // although only the one with the lowest id comes back. With an entry of 100 units and
        // other invoices using 30 and 20, that row carries 50.
        resto.SQL() << QStringLiteral(
            "SELECT i.quantidade - sum(c.unidades_utilizadas) OVER () AS restante, c.id_controle_icmsst_retido "
            "FROM korva_ven.controle_icmsst_retido c JOIN korva_mat.item_entrada i "
            "ON i.sequencial_nota_entrada = c.sequencial_nota_entrada AND i.codigo_material = c.codigo_material "
            "WHERE c.sequencial_nota_entrada = CAST(:entrada AS numeric) AND c.codigo_material = CAST(:material AS numeric) "
            "AND c.sequencial_nota_saida <> CAST(:saida AS numeric) ORDER BY c.id_controle_icmsst_retido LIMIT 1");
        resto.ParamByName(QStringLiteral("entrada"))
            ->SetAsString(linhas.FieldByName(QStringLiteral("sequencial_nota_entrada"))->AsString());
        resto.ParamByName(QStringLiteral("material"))
            ->SetAsString(linhas.FieldByName(QStringLiteral("codigo_material"))->AsString());
        resto.ParamByName(QStringLiteral("saida"))->SetAsString(SequencialNotaSaida);
        resto.Open();
        // No row means that no other outgoing invoice uses this item. In that case, and when
        // nothing is left, no update is made and the loop goes on to the next item.
        if (resto.IsEmpty() || resto.FieldByName(QStringLiteral("restante"))->AsFloat() <= 0)
            continue;
        platform::db::Query grava(&Data_Base());
        grava.SQL() << QStringLiteral("UPDATE korva_ven.controle_icmsst_retido SET unidades_disponiveis = :restante "
                                      "WHERE id_controle_icmsst_retido = :id");
        grava.ParamByName(QStringLiteral("restante"))->SetValue(resto.FieldByName(QStringLiteral("restante"))->Value());
        // The id comes from the second query, so the row updated belongs to another outgoing
        // invoice and not to the one passed in.
        grava.ParamByName(QStringLiteral("id"))
            ->SetValue(resto.FieldByName(QStringLiteral("id_controle_icmsst_retido"))->Value());
        grava.ExecSQL();
    }
}

// Tells the manager whether to print the taxable unit, judged over all the invoices listed under
// key 1; the caller must have filled that key. One item whose taxable unit differs from its own
// unit is enough. A null taxable unit falls back to the item's unit and so counts as equal.
void TF_eDoc::configurarUnidadeTributadaManager()
{
    platform::db::Query q(&Data_Base());
    q.SQL() << QStringLiteral("SELECT count(*) FROM korva_nfe.item_nota i "
                              "WHERE i.id_nota_fiscal IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 1) "
                              "AND coalesce(i.unidade_tributavel, i.unidade) <> i.unidade");
    // An aggregate without GROUP BY returns one row even when nothing matches, so the field can be
    // read without an IsEmpty() test.
    q.Open();
    // That installation always prints the taxable unit.
    const bool imprime = q.Fields(0)->AsInteger() > 0 || korva::RetornaNomeInstalacao() == u"LUNADIR";
    // The request goes out in both cases, with an explicit 0 when the unit is not to be printed.
    const QString resposta = cliente_.Get(QStringLiteral("/ManagerAPIWeb/nfe/modo?ImprimirUnidadeTributada=")
                                          + (imprime ? QStringLiteral("1") : QStringLiteral("0")));
    korva::edoc::validaException(resposta, cliente_.Delimitador());
}

// Removes all control rows of the outgoing invoice at once; when there are none the statement
// simply affects nothing.
void TF_eDoc::excluirControleICMSSTRetido(qint64 SequencialNotaSaida)
{
    platform::db::Query q(&Data_Base());
    q.SQL() << QStringLiteral("DELETE FROM korva_ven.controle_icmsst_retido WHERE sequencial_nota_saida = :saida");
    q.ParamByName(QStringLiteral("saida"))->SetAsInteger(SequencialNotaSaida);
    q.ExecSQL();
}

// The id comes as a double and is cut to a whole number before it is bound, so any fraction is
// lost. No invoice gives 0.
double TF_eDoc::retornaTipoDocumentoNFe(double IdNota)
{
    return Primeiro(QStringLiteral("SELECT tipo_documento FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = :nota"),
                    QStringLiteral("nota"), qint64(IdNota))
        .toDouble();
}

// Goes from the invoice to its outgoing note, to the order and on to the order's return reports.
// Both joins are inner, so a report without items does not count.
bool TF_eDoc::VerificaBO(int AID_NFe)
{
    return Primeiro(QStringLiteral("SELECT count(*) FROM korva_mat.nota_saida s "
                                   "JOIN korva_ven.boletim_ocorrencia_dev b ON b.sequencial_pedido = s.sequencial_pedido "
                                   "JOIN korva_ven.boletim_ocorrencia_dev_item i "
                                   "ON i.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev "
                                   "WHERE s.id_nota_fiscal = :nota"),
                    QStringLiteral("nota"), AID_NFe)
               .toLongLong()
           > 0;
}

// Reads from the row where the cursor stands to the end and does not rewind, so the caller decides
// where the selection starts. Afterwards the cursor is past the last row.
QString TF_eDoc::verificaSelecaoCancelamento(platform::db::Query& Notas)
{
    std::vector<korva::edoc::NotaSelecionada> linhas;
    for (; !Notas.Eof(); Notas.Next()) {
        korva::edoc::NotaSelecionada n;
        n.numero = Notas.FieldByName(QStringLiteral("numero_documento"))->AsString();
        n.situacao = Notas.FieldByName(QStringLiteral("situacao"))->AsString();
        n.tipo_documento = Notas.FieldByName(QStringLiteral("tipo_documento"))->AsString();
        n.forma_emissao = int(Notas.FieldByName(QStringLiteral("forma_emissao"))->AsInteger());
        // This runs one query for each row of the selection.
        n.ocorrenciaDevolucao = VerificaBO(int(Notas.FieldByName(QStringLiteral("id_nota_fiscal"))->AsInteger()));
        linhas.push_back(n);
    }
    // The emission mode is read once here, so all the rows are judged against the same mode.
    const korva::edoc::ResultadoCancelamento r = korva::edoc::SelecaoCancelamento(
        linhas, retornaFormaEmissaoNFe().codigo, V_ValidaSigSifApuracaoFechamentoAbate, V_ExistGuiaRecolhimento);
    // These messages only inform and do not stop the cancellation; the warning after them does.
    // Reaching the return therefore means that the selection was accepted.
    for (const QString& informacao : r.informacoes)
        platform::ui::MessageDlg(informacao, platform::ui::mtInformation, {platform::ui::mbOK});
    if (!r.aviso.isEmpty()) {
        platform::ui::MessageDlg(r.aviso, platform::ui::mtWarning, {platform::ui::mbOK});
        platform::Abort();
    }
    // Tells the cancellation dialog whether outgoing invoices are involved.
    return r.notaDeSaida ? QStringLiteral("1") : QStringLiteral("0");
}

// Copies the rows into plain structures so that the selection rules can work without a query.
// DoInicio rewinds first; without it reading starts at the current row. Either way the cursor ends
// past the last row.
std::vector<korva::edoc::NotaSelecionada> TF_eDoc::LeSelecao(platform::db::Query& Notas, bool DoInicio)
{
    std::vector<korva::edoc::NotaSelecionada> linhas;
    if (DoInicio)
        Notas.First();
    // Looks the column up softly because the queries passed in need not all have the same columns.
    // A missing one reads as empty text, which makes the emission form 0 and the flags false.
    const auto texto = [&Notas](const char* campo) {
        const platform::db::Field* f = Notas.FindField(QString::fromLatin1(campo));
        return f ? f->AsString() : QString();
    };
    for (; !Notas.Eof(); Notas.Next()) {
        korva::edoc::NotaSelecionada n;
        n.numero = texto("numero_documento");
        n.situacao = texto("situacao");
        n.tipo_documento = texto("tipo_documento");
        n.forma_emissao = texto("forma_emissao").toInt();
        n.cteImportadoTerceiro = texto("cte_importado_terceiro") == u"1";
        // This column is compared with the word "Sim", unlike the flag above, which is compared
        // with "1"; a change in the query's text would silently turn it off.
        n.reentrega = texto("reentrega") == u"Sim";
        // Any failure of the look-up counts as not billed.
        try {
            // No outgoing note, or one with a null billed order, converts to 0 and gives false;
            // only a positive order number counts as billed.
            n.pedidoFaturado = Primeiro(QStringLiteral("SELECT sequencial_pedido_faturado FROM korva_mat.nota_saida "
                                                       "WHERE id_nota_fiscal = :nota LIMIT 1"),
                                        QStringLiteral("nota"), texto("id_nota_fiscal").toLongLong())
                                   .toDouble()
                               > 0;
        } catch (const std::exception&) {
            n.pedidoFaturado = false;
        }
        linhas.push_back(n);
    }
    return linhas;
}

namespace {

// Common end of the selection checks: an empty text means accepted and returns, anything else is
// shown and aborts. The callers put nothing after it to handle a refusal.
void Recusa(const QString& Aviso)
{
    if (Aviso.isEmpty())
        return;
    platform::ui::MessageDlg(Aviso, platform::ui::mtWarning, {platform::ui::mbOK});
    platform::Abort();
}

}  // namespace

// Judges the rows from the cursor onward against the current emission mode. The return is reached
// only when the selection was accepted.
QString TF_eDoc::verificaSelecaoCancelamentoCTe(platform::db::Query& CTes)
{
    Recusa(korva::edoc::SelecaoCancelamentoCTe(LeSelecao(CTes, false), retornaFormaEmissaoNFe().codigo));
    // No outgoing invoice is involved in a CT-e cancellation.
    return QStringLiteral("0");
}

// Starts at the current row, so rows before the cursor are not checked.
void TF_eDoc::verificaSelecaoReenviarEmail(platform::db::Query& Notas)
{
    Recusa(korva::edoc::SelecaoReenviarEmail(LeSelecao(Notas, false)));
}

void TF_eDoc::verificaSelecaoAutorizada(platform::db::Query& Notas)
{
    Recusa(korva::edoc::SelecaoAutorizada(LeSelecao(Notas, false)));
}

// Rewinds and checks the whole query, unlike the cancellation and e-mail checks. The rule also
// depends on which page is showing.
void TF_eDoc::verificaSelecaoFaturamento(platform::db::Query& Notas)
{
    // NF-e is the fallback when neither of the two tested pages is visible.
    const auto pagina = PaginaVisivel(TabSheetMDFe)  ? korva::edoc::PaginaSelecao::MDFe
                        : PaginaVisivel(TabSheetCTe) ? korva::edoc::PaginaSelecao::CTe
                                                     : korva::edoc::PaginaSelecao::NFe;
    Recusa(korva::edoc::SelecaoFaturamento(LeSelecao(Notas, true), pagina));
}

// Rewinds first as well, so the position the caller left the cursor in does not matter.
void TF_eDoc::verificaSelecaoObservacoes(platform::db::Query& Notas)
{
    Recusa(korva::edoc::SelecaoObservacoes(LeSelecao(Notas, true)));
}
