/*
 * Holds the checks and text rules that the notification window applies before and while recording.
 * ValidaNotificacoes walks the list and stops at the first problem, cutting recipients with
 * PartesDestinatario and testing each part with validarEmail. The remaining functions are
 * independent conversions for placeholders, file sizes, address types and attachment ownership.
 * Apart from two constant tables built on first use, nothing is kept between calls.
 */
#include "src/integrations/notificacoes/RegrasNotificacao.h"

#include "src/foundation/core/Formatacao.h"

namespace korva::integracoes::notificacao {

namespace {

const QString& CaracteresProibidos()
{
    static const QString proibidos =
        QStringLiteral("àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:/\\|#$%&*§!()][{}<>˜ˆ´ªº+¹²³");
    return proibidos;
}

QString Texto(const QVariant& valor) { return valor.isValid() && !valor.isNull() ? valor.toString() : QString(); }

// Text that is not a number, like an unset value, counts as 0.
double Numero(const QVariant& valor)
{
    bool ok = false;
    const double numero = valor.toDouble(&ok);
    return ok ? numero : 0;
}

}  // namespace

bool validarEmail(const QString& texto)
{
    if (texto.size() < 8 || texto.count(u'@') != 1 || !texto.contains(u'.'))
        return false;
    const auto extremo = [](QChar c) { return c == u'.' || c == u'@'; };
    if (extremo(texto.front()) || extremo(texto.back()))
        return false;
    if (texto.contains(QStringLiteral(".@")) || texto.contains(QStringLiteral("@.")))
        return false;
    for (const QChar c : texto)
        if (CaracteresProibidos().contains(c))
            return false;
    return true;
}

// Empty parts are kept: "A;B;" gives "A", "B" and "", and the last one fails validarEmail. Parts
// are not trimmed one by one, so "A; B" leaves a blank before B, which the address rule accepts.
QStringList PartesDestinatario(const QString& destinatario)
{
    return destinatario.trimmed().split(u';');
}

// More lenient than PartesDestinatario: "A;; B ;" gives just "A" and "B". Repeated addresses stay
// repeated.
QStringList EnderecosParaRegistrar(const QString& destinatario)
{
    QString texto = destinatario.trimmed() + u';';
    texto.remove(u'\r');
    texto.remove(u'\n');
    QStringList enderecos;
    for (const QString& parte : texto.split(u';')) {
        const QString endereco = parte.trimmed();
        if (!endereco.isEmpty())
            enderecos << endereco;
    }
    return enderecos;
}

// An empty list passes. The order of the tests decides which warning is seen, since only the first
// failure is returned; every entry must point to a notification, as it is read without a null
// test.
QString ValidaNotificacoes(const ListaNotificacoes& lista)
{
    for (const auto& [chave, n] : lista) {
        const QString entidade = Texto(n->chave) + QStringLiteral(" - ") + Texto(n->nome) + u'!';
        if (Texto(n->mensagem).trimmed().isEmpty())
            return QStringLiteral("É Necessário Informar uma Mensagem para a Entidade: ") + entidade;
        if (Texto(n->remetente).isEmpty())
            return QStringLiteral("É Necessário Informar o Remetente para a Entidade: ") + entidade;
        if (Texto(n->assunto).isEmpty())
            return QStringLiteral("É Necessário Informar o Assunto para a Entidade: ") + entidade;
        if (Texto(n->destinatario).isEmpty())
            return QStringLiteral("É Necessário informar o Email para a Entidade: ") + entidade;
        for (const QString& parte : PartesDestinatario(Texto(n->destinatario)))
            if (!validarEmail(parte))
                return QStringLiteral("Email Inválido para a Entidade: ") + entidade;
    }
    return {};
}

// Each replacement works on the result of the one before, so order matters: with <A> giving "<B>"
// and then <B> giving "x", a text "<A>" ends as "x". A null tag deletes the placeholder named by
// its key.
QString SubstituiVariavelMensagem(const QList<QPair<QString, std::shared_ptr<TTag>>>& ListaTags,
                                  const QString& mensagemOriginal)
{
    QString texto = mensagemOriginal;
    for (const auto& [nome, tag] : ListaTags) {
        const QString variavel = tag ? Texto(tag->variavel) : nome;
        // An empty search text would match at every position and scatter the value through the
        // message.
        if (variavel.isEmpty())
            continue;
        texto.replace(variavel, tag ? Texto(tag->valor) : QString(), Qt::CaseInsensitive);
    }
    return texto;
}

// The limits are exclusive, so a unit starts one byte after its round value: 1048576 is still
// shown as 1024 Kb, and 1572864 as 1.5 Mb with the decimal mark of FormatFloat.
QString FormataTamanhoArquivo(qint64 tamanho)
{
    const double t = static_cast<double>(tamanho);
    if (tamanho > 1073741824)
        return FormatFloat(QStringLiteral("#.##"), t / 1073741824.0) + QStringLiteral(" Gb");
    if (tamanho > 1048576)
        return FormatFloat(QStringLiteral("#.##"), t / 1048576.0) + QStringLiteral(" Mb");
    if (tamanho > 1024)
        return FormatFloat(QStringLiteral("#.##"), t / 1024.0) + QStringLiteral(" Kb");
    return FormatFloat(QStringLiteral("#.##"), t) + QStringLiteral(" bytes");
}

QString TipoEmailDoProcesso(double idProcesso)
{
    if (idProcesso == 1)
        return QStringLiteral("FI");
    if (idProcesso == 2)
        return QStringLiteral("CP");
    return {};
}

// Unlike TipoEmailDoProcesso, never empty: process 3, say, gives PE, so a new address has a type
// to be stored with.
QString TipoEmailRegistro(double idProcesso)
{
    const QString tipo = TipoEmailDoProcesso(idProcesso);
    return tipo.isEmpty() ? QStringLiteral("PE") : tipo;
}

// Empty is read as PE and shown as "Pessoal"; a code outside the table falls through to the last
// name.
QString NomeTipoEmail(const QString& tipo)
{
    static const QList<QPair<QString, QString>> nomes = {
        {QStringLiteral("FI"), QStringLiteral("Financeiro")}, {QStringLiteral("FA"), QStringLiteral("Faturamento")},
        {QStringLiteral("CO"), QStringLiteral("Comercial")},  {QStringLiteral("EX"), QStringLiteral("Exportação")},
        {QStringLiteral("PE"), QStringLiteral("Pessoal")},    {QStringLiteral("CP"), QStringLiteral("Compras")},
    };
    const QString codigo = tipo.isEmpty() ? QStringLiteral("PE") : tipo;
    for (const auto& [c, nome] : nomes)
        if (c == codigo)
            return nome;
    return QStringLiteral("Transferencia de Arquivos");
}

// Owner 0 matches every party. Any other owner needs an equal id, and a party whose id is not a
// number counts as 0 and so gets only the shared attachments.
bool AnexoPertence(const TAnexo& anexo, const TEntidade& entidade)
{
    const double dono = anexo.Entidade();
    return dono == 0 || dono == Numero(entidade.idEntidade);
}

}  // namespace korva::integracoes::notificacao
