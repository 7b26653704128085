// The e-mail of a title's boleto: one notification to the customer's
// financial addresses, from the sender of the company's automatic text, with
// the title's placeholders and the boleto attached. Nothing is sent here: the
// notifications record it for later delivery.
#include "src/printing/U_EdocImpressaoBoleto.h"

#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/api/FormularioEDoc.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/integrations/api/Notificacoes.h"

#include <QFileInfo>

using namespace platform::ui;
namespace integracoes = korva::integracoes;

namespace {

QString RetornaEmailsEntidade(const QVariant& IdEntidade)
{
    platform::db::Query qryEntidade(&korva::BancoCompartilhado());
    qryEntidade.SQL().SetText(QStringLiteral(R"SQL(SELECT en.codigo_entidade, en.nome, em.email, em.tipo_mail
  FROM korva_ven.entidade en
  JOIN korva_ven.entidade_email em ON em.id_entidade = en.id_entidade
 WHERE en.id_entidade = :ID_ENTIDADE
   AND em.tipo_mail = 'FI'
 ORDER BY em.id_entidade_email)SQL"));
    qryEntidade.ParamByName(QStringLiteral("ID_ENTIDADE"))->SetValue(IdEntidade);
    qryEntidade.Open();
    QStringList emails;
    for (; !qryEntidade.Eof(); qryEntidade.Next())
        emails << qryEntidade.FieldByName("EMAIL")->AsString();
    return emails.join(u';');
}

// Number and series of the title's authorised NF-e, for the log lines.
std::pair<QString, QString> NotaDoTitulo(qint64 SequencialTitulo)
{
    platform::db::Query q(&korva::BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT nf.numero_documento, nf.serie
  FROM korva_fin.relacionamento_titulo_receber r
  JOIN korva_mat.nota_saida ns ON ns.sequencial_nota_saida = r.sequencial_nota_saida AND ns.situacao = 'I'
  JOIN korva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal AND nf.situacao = 'A'
 WHERE r.sequencial_titulo_receber = CAST(:SEQUENCIAL_TITULO_RECEBER AS numeric)
 ORDER BY r.id_relacionamento_titulo_receber
 LIMIT 1)SQL"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->SetAsString(QString::number(SequencialTitulo));
    q.Open();
    if (q.IsEmpty())
        return {};
    return {q.FieldByName("NUMERO_DOCUMENTO")->AsString(), q.FieldByName("SERIE")->AsString()};
}

}  // namespace

bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(qint64 SequencialTitulo, const QString& Caminho, bool Enviar)
{
    if (!Enviar)
        return true;

    // 2: only companies that e-mail boletos.
    platform::db::Query empresa(&korva::BancoCompartilhado());
    empresa.SQL().SetText(QStringLiteral(R"SQL(SELECT 1
  FROM korva_fin.titulo_receber t
  JOIN korva_fin.parametros p ON p.codigo_empresa = t.codigo_empresa AND p.enviar_email_boleto = 1
 WHERE t.sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER)SQL"));
    empresa.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->SetAsInteger(SequencialTitulo);
    empresa.Open();
    if (empresa.IsEmpty())
        return true;

    // 3: the title's data, one row per relationship row; the first serves.
    platform::db::Query qryDadosEmail(&korva::BancoCompartilhado());
    qryDadosEmail.SQL().SetText(QStringLiteral(R"SQL(SELECT p.enviar_email_boleto, p.id_auto_texto, a.assunto, a.mensagem,
       pn.remetente_default, pn.id_processo_notificacao,
       c.id_entidade, c.razao_social, c.cgc AS cliente_cnpj,
       t.codigo_empresa, t.sequencial_titulo_receber, t.data_vencimento,
       e.cgc AS empresa_cnpj, e.razao_social AS empresa_razao_social, e.endereco AS empresa_endereco,
       e.cep AS empresa_cep, e.uf AS empresa_uf, e.cidade AS empresa_cidade,
       ns.nota_saida
  FROM korva_fin.titulo_receber t
  JOIN korva_fin.parametros p ON p.codigo_empresa = t.codigo_empresa AND p.enviar_email_boleto = 1
  LEFT JOIN korva.auto_texto a ON a.id_auto_texto = p.id_auto_texto
  LEFT JOIN korva.processo_notificacao pn ON pn.id_processo_notificacao = a.id_processo_notificacao
  JOIN korva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
  LEFT JOIN korva_fis.empresa e ON e.codigo_empresa = t.codigo_empresa
  LEFT JOIN korva_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber
  LEFT JOIN korva_mat.nota_saida ns ON ns.sequencial_nota_saida = r.sequencial_nota_saida
 WHERE t.sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY r.id_relacionamento_titulo_receber)SQL"));
    qryDadosEmail.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->SetAsInteger(SequencialTitulo);
    qryDadosEmail.Open();
    auto& edoc = korva::edoc::FormularioEDocRegistrado();

    // 4: no data to notify with.
    if (qryDadosEmail.IsEmpty()) {
        const QString texto = QStringLiteral("Esta empresa não está com parâmetros de Notificação configurados.");
        if (edoc.Existe())
            edoc.exibirLog(texto, korva::edoc::kCorLogVermelho);
        else if (ImpressaoBoletoPelaTelaTituloReceber)
            throw platform::Exception(QStringLiteral("ATENÇÃO! ") + texto);
        else
            MessageDlg(QStringLiteral("ATENÇÃO! ") + texto, mtWarning, {mbOK});
        return true;
    }
    const QString destinatarios = RetornaEmailsEntidade(qryDadosEmail.FieldByName("ID_ENTIDADE")->Value());
    const QString remetente = qryDadosEmail.FieldByName("REMETENTE_DEFAULT")->AsString();

    // 5: the notification and its placeholders.
    const std::unique_ptr<integracoes::JanelaNotificacao> janela = integracoes::ServicoNotificacoesRegistrado().CriaJanela();
    auto notificacao = std::make_shared<integracoes::TNotificacoes>();
    notificacao->chave = SequencialTitulo;
    notificacao->tabela = QStringLiteral("KORVA_FIN.TITULO_RECEBER");
    notificacao->remetente = remetente;
    notificacao->destinatario = destinatarios;
    notificacao->assunto = qryDadosEmail.FieldByName("ASSUNTO")->AsString();
    notificacao->mensagem = qryDadosEmail.FieldByName("MENSAGEM")->AsString();
    notificacao->nome = qryDadosEmail.FieldByName("RAZAO_SOCIAL")->AsString();
    notificacao->codigoEmpresa = qryDadosEmail.FieldByName("CODIGO_EMPRESA")->Value();
    notificacao->idProcesso = qryDadosEmail.FieldByName("ID_PROCESSO_NOTIFICACAO")->Value();
    integracoes::TEntidade& entidade = *notificacao->Entidade;
    entidade.idEntidade = qryDadosEmail.FieldByName("ID_ENTIDADE")->Value();
    const std::pair<const char*, const char*> colunas[] = {
        {"<EMPRESA_CNPJ>", "EMPRESA_CNPJ"},     {"<EMPRESA_RAZAO_SOCIAL>", "EMPRESA_RAZAO_SOCIAL"},
        {"<EMPRESA_ENDERECO>", "EMPRESA_ENDERECO"}, {"<EMPRESA_CEP>", "EMPRESA_CEP"},
        {"<EMPRESA_UF>", "EMPRESA_UF"},         {"<EMPRESA_CIDADE>", "EMPRESA_CIDADE"},
        {"<CLIENTE_CNPJ>", "CLIENTE_CNPJ"},     {"<CLIENTE_RAZAO_SOCIAL>", "RAZAO_SOCIAL"},
    };
    for (const auto& [marcador, coluna] : colunas)
        entidade.adicionarTag(QString::fromLatin1(marcador), qryDadosEmail.FieldByName(coluna)->AsString());
    for (const char* vazio : {"<CLIENTE_LISTA_ATRASADOS>", "<CLIENTE_TOTAL_ATRASADOS>", "<CLIENTE_LISTA_VENCER>",
                              "<CLIENTE_TOTAL_VENCER>", "<CLIENTE_LISTA_ABERTOS>", "<CLIENTE_TOTAL_ABERTOS>",
                              "<CLIENTE_LIMITE_CREDITO>", "<CLIENTE_SALDO_LIMITE_CREDITO>"})
        entidade.adicionarTag(QString::fromLatin1(vazio), QString());
    const auto* vencimento = qryDadosEmail.FieldByName("DATA_VENCIMENTO");
    entidade.adicionarTag(QStringLiteral("<TITULO_DATA_VENCIMENTO>"),
                          vencimento->IsNull() ? QString() : korva::FormatDateTime(QStringLiteral("dd/mm/yyyy"), vencimento->AsDateTime()));
    entidade.adicionarTag(QStringLiteral("<TITULO_NUMERO_NOTA>"), qryDadosEmail.FieldByName("NOTA_SAIDA")->AsString());

    // 6: the boleto given, else the title's stored one.
    const QString anexoCaminho = Caminho.isEmpty() ? carregarBoleto(SequencialTitulo) : Caminho;
    if (!anexoCaminho.isEmpty()) {
        auto anexo = std::make_shared<integracoes::TAnexo>();
        const QString nome = QFileInfo(anexoCaminho).fileName();
        anexo->nomeArquivo = nome;
        anexo->caminhoArquivo = anexoCaminho;
        anexo->tamanhoArquivo = janela->getTamanhoArquivoFormatado(anexoCaminho);
        notificacao->ListaAnexos.append({nome, anexo});
        entidade.adicionarTag(QStringLiteral("<LISTA_ANEXO>"), nome);
    }

    // 7: recorded only with a sender and recipients.
    if (!destinatarios.trimmed().isEmpty() && !remetente.trimmed().isEmpty())
        return janela->notificar({{notificacao->chave.toString(), notificacao}});

    // 8: told once per form in the e-document log.
    if (!notificacaoAvisada_ && edoc.Existe()) {
        const auto [numero, serie] = NotaDoTitulo(SequencialTitulo);
        if (remetente.trimmed().isEmpty())
            edoc.exibirLog(QStringLiteral("É necessário informar o email do remetente(Processo Notificação 1) para a NFe ") + numero
                               + QStringLiteral(" série ") + serie,
                           korva::edoc::kCorLogVermelho);
        if (destinatarios.trimmed().isEmpty())
            edoc.exibirLog(QStringLiteral("É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) para a NFe ")
                               + numero + QStringLiteral(" série ") + serie,
                           korva::edoc::kCorLogVermelho);
        notificacaoAvisada_ = true;
    }
    return false;
}
