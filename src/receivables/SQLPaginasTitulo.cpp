#include "src/receivables/SQLPaginasTitulo.h"

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"

namespace korva::titulo_receber {

using platform::ui::MessageBox;
using platform::ui::MB_ICONINFORMATION;
using platform::ui::MB_OK;

namespace {

QVariant Valor(const platform::db::Field* f) { return f->IsNull() ? QVariant() : f->Value(); }

const QString kMensagemDoSistema = QStringLiteral("Mensagem do Sistema");

}  // namespace

FontesHistorico FontesDoHistorico(const QVariant& chave)
{
    FontesHistorico f;
    const auto t = korva::sql::Abre(QStringLiteral(R"SQL(
SELECT r.numero_titulo, r.data_baixa, coalesce(r.valor, 0), coalesce(r.valor_recebido, 0), i.cifra, r.usuario_baixa,
       pkg_titulo_receber.codigo_transacao(r.sequencial_titulo_receber, b.tipo),
       r.codigo_indice::text, c.moeda_estrangeira1::text, c.moeda_estrangeira2::text, c.moeda_nacional::text, n.cifra
  FROM korva_fin.titulo_receber r
  LEFT JOIN korva_fin.indice i ON i.codigo_indice = r.codigo_indice
  LEFT JOIN korva.config_korva c ON true
  LEFT JOIN korva_fin.indice n ON n.codigo_indice = c.moeda_nacional
  LEFT JOIN korva_fin.tipo_baixa b ON b.codigo_tipo_baixa = r.codigo_tipo_baixa
 WHERE r.sequencial_titulo_receber = :t)SQL"),
                                    {{"t", chave}});
    if (t->IsEmpty())
        return f;
    f.titulo.numeroTitulo = Valor(t->Fields(0));
    if (!t->Fields(1)->IsNull())
        f.titulo.dataBaixa = t->Fields(1)->AsDateTime().date();
    f.titulo.valor = t->Fields(2)->AsDecimal();
    f.titulo.valorRecebido = t->Fields(3)->AsDecimal();
    f.titulo.cifra = t->Fields(4)->AsString();
    f.titulo.usuarioBaixa = t->Fields(5)->AsString();
    f.titulo.codigoTransacao = Valor(t->Fields(6));
    const QString indiceTitulo = t->Fields(7)->AsString();
    const QString cifraFatura =
        CifraDaFatura(indiceTitulo, t->Fields(8)->AsString(), t->Fields(9)->AsString(), t->Fields(10)->AsString()) ==
                indiceTitulo
            ? f.titulo.cifra
            : t->Fields(11)->AsString();
    const auto r = korva::sql::Abre(QStringLiteral(
        "SELECT coalesce(valor_liquido, 0) FROM korva_fin.recebimento_fatura WHERE sequencial_titulo_receber = :t "
        "ORDER BY id_recebimento_fatura"),
                                    {{"t", chave}});
    for (r->First(); !r->Eof(); r->Next()) {
        LinhaHistorico l;
        l.documento = f.titulo.numeroTitulo;
        l.banco = 0;
        l.conta = 0;
        l.valor = l.valorLiquido = r->Fields(0)->AsDecimal();
        l.cifra = cifraFatura;
        l.idTransacaoLiquidacao = f.titulo.codigoTransacao;
        f.faturas.push_back(std::move(l));
    }
    return f;
}

std::optional<NotaDoTitulo> NotaDoTituloReceber(const QVariant& chave)
{
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(
SELECT nf.situacao, nf.numero_documento
  FROM korva_fin.relacionamento_titulo_receber r
  JOIN korva_mat.nota_saida ns ON ns.sequencial_nota_saida = r.sequencial_nota_saida
  JOIN korva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal
 WHERE r.sequencial_titulo_receber = :t
 ORDER BY r.id_relacionamento_titulo_receber
 LIMIT 1)SQL"),
                                    {{"t", chave}});
    if (q->IsEmpty())
        return std::nullopt;
    return NotaDoTitulo{q->Fields(0)->AsString(), Valor(q->Fields(1))};
}

void VerificaSituacaoNota(double chave, bool semTela)
{
    const auto recusa = RecusaSituacaoNota(NotaDoTituloReceber(QVariant::fromValue(qint64(chave))), semTela);
    if (!recusa)
        return;
    if (semTela)
        throw platform::Exception(*recusa);
    platform::ui::MessageDlg(*recusa, platform::ui::mtError, {platform::ui::mbOK});
    platform::Abort();
}

std::vector<Comentario> ComentariosDoTitulo(const QVariant& chave)
{
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(
SELECT id_comentario_titulo_receber, sequencial_titulo_receber, comentario, data_ocorrencia, data_prox_ocorrencia,
       usuario, id_ocorrencia_titulo_receber, sequencial_cheque_pre
  FROM korva_fin.comentario_titulo_receber
 WHERE sequencial_titulo_receber = :t
 ORDER BY data_ocorrencia DESC, id_comentario_titulo_receber DESC)SQL"),
                                    {{"t", chave}});
    std::vector<Comentario> lista;
    for (q->First(); !q->Eof(); q->Next()) {
        Comentario c;
        c.id = Valor(q->Fields(0));
        c.titulo = Valor(q->Fields(1));
        c.comentario = q->Fields(2)->AsString();
        c.dataOcorrencia = q->Fields(3)->AsDateTime();
        if (!q->Fields(4)->IsNull())
            c.dataProxOcorrencia = q->Fields(4)->AsDateTime().date();
        c.usuario = q->Fields(5)->AsString();
        c.idOcorrencia = Valor(q->Fields(6));
        c.sequencialChequePre = Valor(q->Fields(7));
        lista.push_back(std::move(c));
    }
    return lista;
}

Comentario NovoComentario(const QVariant& chave)
{
    Comentario c;
    c.titulo = chave;
    c.dataOcorrencia = platform::Clock::Now();
    c.usuario = korva::RetornaUsuario();
    return c;
}

Comentario GravaComentario(Comentario c)
{
    platform::db::Transaction transacao(Data_Base());
    const bool novo = !c.id.isValid() || c.id.isNull();
    if (novo)
        c.id = korva::sql::Valor(QStringLiteral("SELECT nextval('korva_fin.sq_comentario_titulo_receber')"));
    const QVariant proxima = c.dataProxOcorrencia.isValid() ? QVariant(c.dataProxOcorrencia) : QVariant();
    const korva::sql::Valores valores = {{"id", c.id},
                                         {"t", c.titulo},
                                         {"c", c.comentario},
                                         {"d", c.dataOcorrencia},
                                         {"p", proxima},
                                         {"u", c.usuario},
                                         {"o", c.idOcorrencia},
                                         {"ch", c.sequencialChequePre}};
    korva::sql::Executa(novo ? QStringLiteral(R"SQL(
INSERT INTO korva_fin.comentario_titulo_receber (id_comentario_titulo_receber, sequencial_titulo_receber, comentario,
       data_ocorrencia, data_prox_ocorrencia, usuario, id_ocorrencia_titulo_receber, sequencial_cheque_pre)
VALUES (:id, :t, :c, :d, :p, :u, :o, :ch))SQL")
                             : QStringLiteral(R"SQL(
UPDATE korva_fin.comentario_titulo_receber
   SET sequencial_titulo_receber = :t, comentario = :c, data_ocorrencia = :d, data_prox_ocorrencia = :p,
       usuario = :u, id_ocorrencia_titulo_receber = :o, sequencial_cheque_pre = :ch
 WHERE id_comentario_titulo_receber = :id)SQL"),
                         valores);
    transacao.Commit();
    return c;
}

ParametrosExclusaoComentario ParametrosDeExclusao(const QVariant& empresa, const QString& usuario)
{
    ParametrosExclusaoComentario p;
    const auto q = korva::sql::Abre(
        QStringLiteral("SELECT bo_permite_usuario_excluir, bo_permite_outros_excluir FROM korva_ven.parametros "
                       "WHERE codigo_empresa = :e"),
        {{"e", empresa}});
    if (!q->IsEmpty()) {
        p.permiteUsuarioExcluir = q->Fields(0)->AsInteger();
        p.permiteOutrosExcluir = q->Fields(1)->AsInteger();
    }
    p.usuarioDeCobranca = korva::sql::Existe(
        QStringLiteral("SELECT 1 FROM korva_ven.parametros_usuario_cobranca WHERE codigo_empresa = :e AND usuario = :u"),
        {{"e", empresa}, {"u", usuario}});
    return p;
}

bool ConfereAlteracaoComentario(const Comentario& c)
{
    if (PodeAlterarComentario(c.usuario, korva::RetornaUsuario()))
        return true;
    MessageBox(QStringLiteral("Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!"),
               kMensagemDoSistema, MB_OK | MB_ICONINFORMATION);
    return false;
}

bool ConfereExclusaoComentario(const Comentario& c, const QVariant& empresa)
{
    const QString usuario = korva::RetornaUsuario();
    if (PodeExcluirComentario(ParametrosDeExclusao(empresa, usuario), c.usuario, usuario))
        return true;
    MessageBox(QStringLiteral("Não foi possível excluir o comentário. Por favor, verifique os parametros de "
                              "\"Crédito e Cobrança\" nos Parâmetros de Vendas!"),
               kMensagemDoSistema, MB_OK | MB_ICONINFORMATION);
    return false;
}

void ExcluiComentario(const QVariant& id)
{
    platform::db::Transaction transacao(Data_Base());
    korva::sql::Executa(
        QStringLiteral("DELETE FROM korva_fin.comentario_titulo_receber WHERE id_comentario_titulo_receber = :id"),
        {{"id", id}});
    transacao.Commit();
}

}  // namespace korva::titulo_receber
