/*
 * Turns one NF-e invoice into tx2 text, from "INCLUIR" to "SALVAR". gerarTX2NFe reads the key and
 * makes the CSRT digest, writes the header with its references, billing and authorised readers,
 * then the items, the payments and the e-mail lines, and stores the result. Every step appends to
 * the same list, and the payment step also searches that list for the intermediary line the header
 * wrote and may remove it, so it has to run after the header. Models, note start dates and
 * environments are cached in the generator, so one object should serve a whole batch. A failed
 * check raises and nothing is stored.
 */
#include "src/edocs/GeradorTX2NFe.h"

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "src/edocs/GravacaoTX2.h"
#include "src/edocs/RegrasTX2.h"
#include "src/edocs/SQLTagsNFe.h"
#include "src/foundation/data/RotinasBanco.h"

#include <QHash>

#include <array>
#include <utility>

namespace korva::edoc {

namespace {

// A tag query bound by name, opened, closed when it goes.
class Tags {
public:
    // Sets the text at once, because Param finds its parameters by name in it.
    Tags(platform::db::Database& banco, const QString& texto) : q_(&banco) { q_.SQL() << texto; }
    ~Tags() { q_.Close(); }
    Tags& Param(const char* nome, const QVariant& valor)
    {
        q_.ParamByName(QString::fromLatin1(nome))->SetValue(valor);
        return *this;
    }
    // Returns the open query on its current row; the Tags object must outlive the reference, which
    // is why callers keep it in a named variable.
    platform::db::Query& Abre()
    {
        q_.Open();
        return q_;
    }
    platform::db::Query& q() { return q_; }

private:
    platform::db::Query q_;
};

// Writes the current row only, between "INCLUIRPARTE=Nref" and "SALVARPARTE=Nref" for the group
// Nref. Moving to the next row is left to the caller.
void Parte(QStringList& linhas, const QString& grupo, const platform::db::Query& q)
{
    linhas << QStringLiteral("INCLUIRPARTE=") + grupo;
    AdicionaCamposTX2(linhas, q);
    linhas << QStringLiteral("SALVARPARTE=") + grupo;
}

const QColor kPreto(Qt::black);
const QColor kVermelho(Qt::red);

}  // namespace

GeradorTX2NFe::GeradorTX2NFe(platform::db::Database& Banco, ContextoTX2NFe Contexto)
    : banco_(Banco), contexto_(std::move(Contexto))
{
}

void GeradorTX2NFe::log(const QString& Texto, const QColor& Cor) const
{
    // Calling an empty std::function would throw, and the log is optional.
    if (contexto_.log)
        contexto_.log(Texto, Cor);
}

// Both writes the "NumLote=" line and returns the number, so the caller can keep the same value
// that went into the text.
qint64 GeradorTX2NFe::adicionarNumeroLote(QStringList& Linhas)
{
    const qint64 numero = korva::RetornaSequencial(QStringLiteral("korva_nfe.sq_numero_lote"));
    Linhas << QStringLiteral("NumLote=") + QString::number(numero);
    return numero;
}

QString GeradorTX2NFe::retornaModeloNFe(int IdNota)
{
    // The items and the payments of an invoice both ask it.
    if (const auto i = modelos_.constFind(IdNota); i != modelos_.constEnd())
        return i.value();
    Tags t(banco_, QStringLiteral("SELECT coalesce(m.codigo, '55') AS codigo FROM korva_nfe.nota_fiscal n "
                                  "LEFT JOIN korva_fis.modelo_documento_efd m "
                                  "ON m.id_modelo_documento_efd = n.id_modelo_documento_efd "
                                  "WHERE n.id_nota_fiscal = :id_nota"));
    auto& q = t.Param("id_nota", IdNota).Abre();
    const QString lido = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("codigo"))->AsString();
    // Model 55 is the fallback in three cases: a null code is replaced in the SQL, a missing
    // invoice gives an empty string, and a blank code is caught by the trim.
    const QString modelo = lido.trimmed().isEmpty() ? QStringLiteral("55") : lido;
    // The fallback is cached as well, so an invoice without a model is not asked again.
    modelos_.insert(IdNota, modelo);
    return modelo;
}

QDateTime GeradorTX2NFe::dataVigenciaNotaTecnica(const QString& Codigo, const QString& Modelo,
                                                 const QString& Ambiente, double Versao, qint64 Empresa)
{
    // A note's start does not change during a batch: asked once per company,
    // model, environment and version.
    const QString chave = QStringList{Codigo, Modelo, Ambiente, QString::number(Versao), QString::number(Empresa)}
                              .join(QLatin1Char('|'));
    // Note 2020.006 for model 55, environment P, version 1.10 and company 7 has the key
    // "2020.006|55|P|1.1|7". The version is part of it because one note can start on different
    // dates for its versions.
    if (const auto i = vigencias_.constFind(chave); i != vigencias_.constEnd())
        return i.value();
    const QDateTime data = LeVigencia(Codigo, Modelo, Ambiente, Versao, Empresa);
    // Stored only after a successful read; a lookup that raises is tried again next time.
    vigencias_.insert(chave, data);
    return data;
}

QDateTime GeradorTX2NFe::LeVigencia(const QString& Codigo, const QString& Modelo, const QString& Ambiente,
                                    double Versao, qint64 Empresa)
{
    // The choice of date is made by the database function; this method only passes the five values
    // and reads the single column back.
    Tags t(banco_, QStringLiteral("SELECT korva_pdv.datavigencianotatecnica(:codtecnico, :empresa, :modelo_documento, "
                                  ":versao, :ambiente) AS data_vigencia"));
    auto& q = t.Param("codtecnico", Codigo)
                  .Param("empresa", Empresa)
                  .Param("modelo_documento", Modelo)
                  .Param("versao", Versao)
                  .Param("ambiente", Ambiente)
                  .Abre();
    return q.FieldByName(QStringLiteral("data_vigencia"))->AsDateTime();
}

// Tells the header query which tax situations occur in the invoice, as 1 or 0 so that they can be
// bound directly.
IndicadoresCST GeradorTX2NFe::LeIndicadoresCST(int IdNota)
{
    Tags t(banco_, sql::ExisteCST());
    auto& q = t.Param("id_nota", IdNota).Abre();
    // A column counts as present when it is not null. No row at all gives 0 for the three of them.
    const auto existe = [&](const char* coluna) {
        return !q.IsEmpty() && !q.FieldByName(QString::fromLatin1(coluna))->IsNull() ? 1 : 0;
    };
    // Filled by position, so this order has to follow the order of the struct's fields.
    return {existe("existe_cst900"), existe("existe_cst51"), existe("existe_monofasica")};
}

void GeradorTX2NFe::validarCategoriaNotaEntrada(const QString& TipoNota, int IdNota)
{
    // Only type "0", an entry note, is checked; for other types no query is run and nothing is
    // logged.
    if (TipoNota != u"0")
        return;
    log(QStringLiteral("Validando Categoria da Nota de Entrada"), kPreto);
    Tags t(banco_, sql::CategoriaNotaEntrada());
    auto& q = t.Param("id_nota", IdNota).Abre();
    // The query looks for the problem, so a row found is the failure: it names the category that
    // lacks the reversal setting, and the exception stops the invoice before its header fields are
    // written.
    if (!q.IsEmpty())
        throw platform::Exception(
            QStringLiteral("Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de "
                           "Estorno(Saída) na Categoria da Nota!\rCategoria de Entrada: ")
            + q.FieldByName(QStringLiteral("sequencial_categoria_entrada"))->AsString() + QStringLiteral("-")
            + q.FieldByName(QStringLiteral("descricao"))->AsString());
    log(QStringLiteral("Categoria da Nota de Entrada Validada!!"), kPreto);
}

void GeradorTX2NFe::gerarTX2NFe(TNFe& Nota)
{
    Nota.NFe.clear();
    // An alias, not a copy: steps given linhas and steps given Nota append to the same list.
    QStringList& linhas = Nota.NFe;
    linhas << QStringLiteral("INCLUIR");

    // The hash needs the key: read it before binding the header.
    Tags chave(banco_, QStringLiteral("SELECT n.chave_acesso, n.codigo_empresa, n.serie, "
                                      "coalesce(pv.tipo_pessoa, 'J') AS tipo_pessoa "
                                      "FROM korva_nfe.nota_fiscal n LEFT JOIN korva_ven.parametros pv "
                                      "ON pv.codigo_empresa = n.codigo_empresa WHERE n.id_nota_fiscal = :id_nota"));
    // An invoice that is not found gives an empty key, company 0 and an empty series here; the
    // exception comes later, when the header yields no key. Without a parameters row the issuer
    // counts as a legal entity ('J').
    auto& c = chave.Param("id_nota", Nota.id_nota).Abre();
    const QString chaveLida = c.IsEmpty() ? QString() : c.FieldByName(QStringLiteral("chave_acesso"))->AsString();
    const qint64 empresa = c.IsEmpty() ? 0 : c.FieldByName(QStringLiteral("codigo_empresa"))->AsInteger();
    const bool pessoaFisica = !c.IsEmpty() && c.FieldByName(QStringLiteral("tipo_pessoa"))->AsString() == u"F";
    const QString serie = c.IsEmpty() ? QString() : c.FieldByName(QStringLiteral("serie"))->AsString();

    // The digest is made only with a configured CSRT and a key of exactly 44 characters after
    // trimming; otherwise the header gets an empty hash.
    const QString hash = contexto_.csrt.isEmpty() || chaveLida.trimmed().size() != 44
                             ? QString()
                             : HashCSRT(contexto_.csrt, chaveLida.trimmed());
    const IndicadoresCST cst = LeIndicadoresCST(Nota.id_nota);
    Tags cab(banco_, sql::TagsNFe());
    auto& q = cab.Param("id_nota", Nota.id_nota)
                  .Param("existeCST900", cst.existeCST900)
                  .Param("existeCST51", cst.existeCST51)
                  .Param("existeCSTMonofasica", cst.existeCSTMonofasica)
                  .Param("impressora_edoc", contexto_.impressora)
                  .Param("AMBIENTE", contexto_.ambiente.isEmpty() ? QStringLiteral("P") : contexto_.ambiente)
                  .Param("hashCSRT", hash)
                  .Abre();
    // ID_A03 has three characters ahead of the key, hence the 44 from position 3 on. A missing row
    // or a short value gives an empty string, which the next test refuses.
    Nota.chave_acesso = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("ID_A03"))->AsString().mid(3, 44);
    if (Nota.chave_acesso.trimmed().isEmpty())
        throw platform::Exception(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));

    // Back to the first row before the loop. Both checks run ahead of AdicionaCamposTX2, so a
    // refused row adds no fields.
    for (q.First(); !q.Eof(); q.Next()) {
        validarCategoriaNotaEntrada(q.FieldByName(QStringLiteral("tpNF_B11"))->AsString(), Nota.id_nota);
        // A series that is empty or not a number is passed as 0.
        validarSerieEmitentePessoaFisica(serie.toInt(), pessoaFisica);
        AdicionaCamposTX2(linhas, q);

        // Several queries supply references of different kinds; their rows all become "Nref"
        // parts, in the order of the list.
        for (const QString& referencias : sql::TagsNFeReferencias()) {
            Tags refs(banco_, referencias);
            auto& r = refs.Param("id_nota", Nota.id_nota).Abre();
            for (; !r.Eof(); r.Next())
                Parte(linhas, QStringLiteral("Nref"), r);
        }

        Tags fatura(banco_, sql::TagsNFeFatura());
        auto& f = fatura.Param("id_nota", Nota.id_nota).Param("ambiente", ambienteNFe(empresa)).Abre();
        // Instalments are read only when the invoice has a billing row. That row and each
        // instalment use the same pair of words, so an invoice with three instalments gives four
        // COBRANCA blocks, the billing row first.
        if (!f.IsEmpty()) {
            linhas << QStringLiteral("INCLUIRCOBRANCA");
            AdicionaCamposTX2(linhas, f);
            linhas << QStringLiteral("SALVARCOBRANCA");
            Tags dups(banco_, sql::TagsNFeDuplicatas());
            auto& d = dups.Param("id_nota", Nota.id_nota).Abre();
            for (; !d.Eof(); d.Next()) {
                linhas << QStringLiteral("INCLUIRCOBRANCA");
                AdicionaCamposTX2(linhas, d);
                linhas << QStringLiteral("SALVARCOBRANCA");
            }
        }

        Tags exporta(banco_, sql::TagsNFeExportacao());
        auto& e = exporta.Param("id_nota", Nota.id_nota).Abre();
        // Export data and the free observation go in as plain header fields without words around
        // them, and only from the first row.
        if (!e.IsEmpty())
            AdicionaCamposTX2(linhas, e);
        Tags obs(banco_, sql::ObsCont());
        auto& o = obs.Param("id_nota", Nota.id_nota).Abre();
        if (!o.IsEmpty())
            AdicionaCamposTX2(linhas, o);
        adicionarAutorizadosXmlNFe(linhas, Nota.id_nota);
    }

    // From here on the order matters to the content too: the payments look for the intermediary
    // line among those already written.
    adicionarItensNFe(linhas, Nota.id_nota, empresa);
    incluirPagamentosNFe(linhas, Nota.id_nota);
    adicionarEmailTX2NFe(Nota);
    // Closes the "INCLUIR" written at the top; storing comes after it so that the saved text is
    // complete.
    linhas << QStringLiteral("SALVAR");

    gravarTx2NFe(banco_, Nota);
}

int GeradorTX2NFe::ambienteNFe(qint64 Empresa)
{
    // A value set in the context wins over the company's parameters; 0 means not set.
    if (contexto_.ambienteNFe != 0)
        return contexto_.ambienteNFe;
    // Read once per company for the whole batch.
    if (const auto i = ambientes_.constFind(Empresa); i != ambientes_.constEnd())
        return i.value();
    Tags t(banco_, QStringLiteral("SELECT coalesce(p.identificacao_ambiente_nfe, 2) AS ambiente "
                                  "FROM korva_nfe.parametros p WHERE p.codigo_empresa = :empresa"));
    auto& q = t.Param("empresa", Empresa).Abre();
    // A company without a parameters row gets 2, the same value the SQL gives for a null column.
    const int ambiente = q.IsEmpty() ? 2 : int(q.FieldByName(QStringLiteral("ambiente"))->AsInteger());
    ambientes_.insert(Empresa, ambiente);
    return ambiente;
}

void GeradorTX2NFe::adicionarItensNFe(QStringList& Linhas, int IdNota, qint64 Empresa)
{
    // Which items have groups at all, so the others open no sub-query.
    Tags grupos(banco_, sql::GruposDosItens());
    auto& g = grupos.Param("id_nota_fiscal", IdNota).Abre();
    // Item id to three flags, taken from columns 1 to 3 of the query; column 0 is the id.
    QHash<qint64, std::array<bool, 3>> temGrupo;
    for (; !g.Eof(); g.Next())
        temGrupo.insert(g.Fields(0)->AsInteger(),
                        {g.Fields(1)->AsInteger() == 1, g.Fields(2)->AsInteger() == 1, g.Fields(3)->AsInteger() == 1});
    Tags itens(banco_, sql::TagsNFeItem());
    auto& q = itens.Param("id_nota_fiscal", IdNota)
                  .Param("MODELO_DOC", retornaModeloNFe(IdNota))
                  .Param("AMBIENTE", QStringLiteral("P"))
                  .Param("EMPRESA", Empresa)
                  .Abre();
    for (; !q.Eof(); q.Next()) {
        Linhas << QStringLiteral("INCLUIRITEM");
        AdicionaCamposTX2(Linhas, q);
        const qint64 item = q.FieldByName(QStringLiteral("ID_ITEM_NOTA"))->AsInteger();
        // An item the first query did not list is treated as having every group. That costs some
        // empty sub-queries but loses no data.
        const std::array<bool, 3> tem = temGrupo.value(item, {true, true, true});
        // The common short way out: the item's own fields are written, so only the closing word is
        // left to add.
        if (!tem[0] && !tem[1] && !tem[2]) {
            Linhas << QStringLiteral("SALVARITEM");
            continue;
        }
        Tags di(banco_, sql::TagsNFeItemDI());
        auto& d = di.Param("id_item_nota", item).Abre();
        // One DI part for the item, from the first row. Its additions are found by that row's
        // CHAVE and nested as ADI parts before the DI is closed.
        if (!d.IsEmpty()) {
            Linhas << QStringLiteral("INCLUIRPARTE=DI");
            AdicionaCamposTX2(Linhas, d);
            Tags adicoes(banco_, sql::TagsNFeItemDIAdicoes());
            auto& a = adicoes.Param("id_item_nota_di", d.FieldByName(QStringLiteral("CHAVE"))->AsInteger()).Abre();
            for (; !a.Eof(); a.Next())
                Parte(Linhas, QStringLiteral("ADI"), a);
            Linhas << QStringLiteral("SALVARPARTE=DI");
        }
        // The plain export fields come first and the detExport parts after them, both inside the
        // open item.
        if (tem[1]) {
            adicionarExportacaoItemNFe(Linhas, item);
            incluirExportacaoItemNFe(Linhas, item);
        }
        incluirOrigemCombustivelItemNFe(Linhas, item);
        Linhas << QStringLiteral("SALVARITEM");
    }
}

// Adds the first row's fields directly to the item, with no part words around them.
void GeradorTX2NFe::adicionarExportacaoItemNFe(QStringList& Linhas, qint64 IdItemNota)
{
    Tags t(banco_, sql::TagsNFeItemExportacao());
    auto& q = t.Param("id_item_nota", IdItemNota).Abre();
    if (!q.IsEmpty())
        AdicionaCamposTX2(Linhas, q);
}

// Has two shapes. Without indirect exports, a drawback number alone makes a small detExport part,
// and no number means no lines. With indirect exports, each row gets its own detExport, holding
// the drawback line when there is one and then the ExportInd part.
void GeradorTX2NFe::incluirExportacaoItemNFe(QStringList& Linhas, qint64 IdItemNota)
{
    // A null number becomes an empty string, which both places below take as "write no drawback
    // line".
    const auto drawback = [&]() {
        Tags t(banco_, sql::BuscaDrawBack());
        auto& q = t.Param("id_item_nota", IdItemNota).Abre();
        return q.FieldByName(QStringLiteral("numero_drawnback"))->IsNull()
                   ? QString()
                   : q.FieldByName(QStringLiteral("numero_drawnback"))->AsString();
    };
    Tags exp(banco_, sql::DetExportIndireta());
    auto& x = exp.Param("id_item_nota", IdItemNota).Abre();
    if (x.IsEmpty()) {
        const QString numero = drawback();
        if (!numero.isEmpty())
            Linhas << QStringLiteral("INCLUIRPARTE=detExport") << QStringLiteral("nDraw_I51=") + numero
                   << QStringLiteral("SALVARPARTE=detExport");
        return;
    }
    for (; !x.Eof(); x.Next()) {
        Linhas << QStringLiteral("INCLUIRPARTE=detExport");
        const QString numero = drawback();
        if (!numero.isEmpty())
            Linhas << QStringLiteral("nDraw_I51=") + numero;
        // Nested inside detExport, so the drawback line must be written before it and the closing
        // word after it.
        Parte(Linhas, QStringLiteral("ExportInd"), x);
        Linhas << QStringLiteral("SALVARPARTE=detExport");
    }
}

// Adds one LA18 part per row of origin, and nothing for an item without any.
void GeradorTX2NFe::incluirOrigemCombustivelItemNFe(QStringList& Linhas, qint64 IdItemNota)
{
    Tags t(banco_, sql::OrigemCombustivel());
    auto& q = t.Param("id_item_nota", IdItemNota).Abre();
    for (; !q.Eof(); q.Next())
        Parte(Linhas, QStringLiteral("LA18"), q);
}

// Called inside the header loop, so these parts come ahead of the first item.
void GeradorTX2NFe::adicionarAutorizadosXmlNFe(QStringList& Linhas, int IdNota)
{
    Tags t(banco_, sql::TagsNFeAutorizaXML());
    auto& q = t.Param("id_nota", IdNota).Abre();
    for (; !q.Eof(); q.Next())
        Parte(Linhas, QStringLiteral("AUTXML"), q);
}

void GeradorTX2NFe::adicionarEmailTX2NFe(TNFe& Nota)
{
    Tags t(banco_, sql::EmailsNFe());
    auto& q = t.Param("id_nota", Nota.id_nota).Abre();
    QStringList destinatarios, transportadora;
    // Type "D" goes to the recipient's list and any other type to the carrier's.
    for (; !q.Eof(); q.Next())
        (q.FieldByName(QStringLiteral("tipo"))->AsString() == u"D" ? destinatarios : transportadora)
            << q.FieldByName(QStringLiteral("email"))->AsString().trimmed();
    Tags n(banco_, QStringLiteral("SELECT numero_documento FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = :id_nota"));
    auto& nq = n.Param("id_nota", Nota.id_nota).Abre();
    const QString numero = nq.IsEmpty() ? QString() : nq.FieldByName(QStringLiteral("numero_documento"))->AsString();
    // Addresses are joined with commas, so two recipients share one value. A missing invoice
    // number is passed on as an empty string.
    Nota.NFe << LinhasEmail(destinatarios.join(QLatin1Char(',')), transportadora.join(QLatin1Char(',')), numero, false);
}

// Writes the YA payment parts and, where due, the YB intermediary part. Card payments are tried
// first; if there are any, the method ends with them, and the general payment query is used only
// when there are none. In both ways the first payment's code is tested against the start of note
// 2020.006, and a refusal comes before any payment line is written.
void GeradorTX2NFe::incluirPagamentosNFe(QStringList& Linhas, int IdNota)
{
    // The position is kept, not just the value, because the line may have to be removed further
    // down. -1 means the header wrote none.
    qsizetype linhaIndicador = -1;
    for (qsizetype i = 0; i < Linhas.size(); ++i)
        if (Linhas[i].startsWith(QLatin1String("indIntermed_B25c="))) {
            linhaIndicador = i;
            break;
        }
    // The prefix is 17 characters long, so "indIntermed_B25c=1" leaves "1". A missing line or any
    // other value gives "0".
    QString indicador = linhaIndicador >= 0 && Linhas[linhaIndicador].mid(17).trimmed().toInt() == 1
                            ? QStringLiteral("1")
                            : QStringLiteral("0");
    const QString ambiente = contexto_.ambiente.isEmpty() ? QStringLiteral("P") : contexto_.ambiente.left(1).toUpper();

    Tags dados(banco_, QStringLiteral("SELECT n.codigo_empresa, n.tipo_documento, c.cnpj_intermediador, "
                                      "c.identificacao_perfil FROM korva_nfe.nota_fiscal n "
                                      "LEFT JOIN korva_ven.categoria_pedido c ON c.sequencial_categoria_pedido = n.categoria "
                                      "WHERE n.id_nota_fiscal = :id_nota"));
    auto& dq = dados.Param("id_nota", IdNota).Abre();
    const qint64 empresa = dq.IsEmpty() ? 0 : dq.FieldByName(QStringLiteral("codigo_empresa"))->AsInteger();
    const bool saida = !dq.IsEmpty() && dq.FieldByName(QStringLiteral("tipo_documento"))->AsString() == u"1";
    const QString cnpj = dq.IsEmpty() ? QString() : dq.FieldByName(QStringLiteral("cnpj_intermediador"))->AsString();
    const QString perfil =
        dq.IsEmpty() ? QString() : dq.FieldByName(QStringLiteral("identificacao_perfil"))->AsString();
    const QString modelo = retornaModeloNFe(IdNota);
    const QDateTime agora = platform::Clock::Now();
    // Version 1 decides whether payments and intermediary data are accepted at all; versions 1.10
    // and 1.20 below only set flags for the queries.
    const QDateTime vigencia = dataVigenciaNotaTecnica(QStringLiteral("2020.006"), modelo, ambiente, 1, empresa);
    // In force means later than 01/01/2021 and already reached: a start of 01/09/2021 gives 0 in
    // August and 1 from that midnight on.
    const auto emVigor = [&](double versao) {
        const QDateTime v = dataVigenciaNotaTecnica(QStringLiteral("2020.006"), modelo, ambiente, versao, empresa);
        return v > QDateTime(QDate(2021, 1, 1), QTime(0, 0)) && v <= agora ? 1 : 0;
    };
    // The red message and the optional callback with the invoice's id come first, as Abort is the
    // last step.
    const auto recusa = [&]() {
        log(MensagemPagamentoAntesDaVigencia(vigencia, contexto_.ambiente), kVermelho);
        if (contexto_.voltaDigitacao)
            contexto_.voltaDigitacao(IdNota);
        platform::Abort();
    };

    Tags cartao(banco_, sql::TagsNFePagamentoCartao());
    auto& cq = cartao.Param("id_nota", IdNota)
                   .Param("indicador", indicador)
                   .Param("cnpj_intermediador", cnpj)
                   .Param("nt_110", emVigor(1.10))
                   .Param("nt_120", emVigor(1.20))
                   .Abre();
    // Declared ahead of the branch because both ways use it; it is opened later, once the
    // indicator has its final value.
    Tags yb(banco_, sql::ParteYB());
    if (!cq.IsEmpty()) {
        // Looks at the first card row only, before the loop moves on.
        if (CodigoPagamentoAntesDaVigencia(cq.FieldByName(QStringLiteral("TPAG_YA02"))->AsString(), agora, vigencia))
            recusa();
        auto& y = yb.Param("indicador", indicador).Param("cnpj_intermediador", cnpj).Param("perfil", perfil).Abre();
        for (; !cq.Eof(); cq.Next()) {
            // Marks where this payment's lines begin, so the loop below rewrites just these and
            // leaves the earlier ones alone.
            const qsizetype inicio = Linhas.size();
            Parte(Linhas, QStringLiteral("YA"), cq);
            // The card brand leaves the query in the system's own code. The prefix is 11
            // characters long, so what follows it is translated by CodigoBandeiraCartao and the
            // line is put together again.
            for (qsizetype i = inicio; i < Linhas.size(); ++i)
                if (Linhas[i].startsWith(QLatin1String("TBAND_YA06=")))
                    Linhas[i] = QStringLiteral("TBAND_YA06=") + CodigoBandeiraCartao(Linhas[i].mid(11));
        }
        // One YB part after the last YA, and only for an outgoing invoice with indicator 1, with
        // the note in force and an intermediary row found.
        if (indicador == u"1" && saida && agora >= vigencia && !y.IsEmpty())
            Parte(Linhas, QStringLiteral("YB"), y);
        return;
    }

    const QDateTime servidor = korva::RetornaDataServidor();
    // Before the note is in force the text may not carry the indicator: its line is taken out and
    // the value set to "0", so the queries below agree with the text. A start of 01/01/2021 or
    // earlier means no start is known. This test uses the server's clock, not the local one read
    // above.
    if ((vigencia <= QDateTime(QDate(2021, 1, 1), QTime(0, 0)) || servidor < vigencia) && linhaIndicador >= 0) {
        Linhas.removeAt(linhaIndicador);
        indicador = QStringLiteral("0");
    }
    Tags parte(banco_, sql::ParteNFe());
    auto& pq = parte.Param("id_nota", IdNota)
                   .Param("indicador", indicador)
                   .Param("cnpj_intermediador", cnpj)
                   .Param("nt_110", emVigor(1.10))
                   .Param("nt_120", emVigor(1.20))
                   .Abre();
    // An invoice without payment rows skips the test and simply gets no YA part.
    if (!pq.IsEmpty()
        && CodigoPagamentoAntesDaVigencia(pq.FieldByName(QStringLiteral("TPAG_YA02"))->AsString(), agora, vigencia))
        recusa();
    auto& y = yb.Param("indicador", indicador).Param("cnpj_intermediador", cnpj).Param("perfil", perfil).Abre();
    for (; !pq.Eof(); pq.Next())
        Parte(Linhas, QStringLiteral("YA"), pq);
    // Needs no date test of its own: before the start, the indicator was either "0" already, for
    // want of a line, or set to "0" when the line was removed.
    if (indicador == u"1" && saida && !y.IsEmpty())
        Parte(Linhas, QStringLiteral("YB"), y);
}

}  // namespace korva::edoc
