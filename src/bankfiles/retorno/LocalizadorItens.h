#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <map>
#include <optional>

namespace platform::db {
class Database;
}

namespace korva::retorno {

// The electronic payment item a return line answers. The title's number is
// the text of the database number (null when the column is null); the
// modality is a whole number (its text when it is not one).
struct ItemPagamento {
    QVariant sequencialTituloPagar;  // written without decimals
    QVariant idTituloPagarModalidade;
};

// Finds what a return line answers. Items whose RETORNO is 'O' were settled
// from an earlier return and are never found again. Keys are the numbers cut
// from the line, as digits (leading zeros do not matter).
class LocalizadorItens {
public:
    virtual ~LocalizadorItens() = default;
    // KORVA_FIN.ITEM_PAGAMENTO_ELETRONICO by SEQUENCIAL_ITEM_PAGAMENTO; `marca`
    // is the program marker the reader's query carries.
    virtual std::optional<ItemPagamento> Eletronico(const QString& marca, QStringView chave) = 0;
    // KORVA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA by ID_ITEM_PAGAMENTO_TRANSF; gives that key.
    virtual std::optional<QVariant> Transferencia(QStringView chave) = 0;
    // ID_TITULO_PAGAR_MODALIDADE of KORVA_FIN.TITULO_PAGAR_MODALIDADE by tracking code.
    virtual std::optional<QVariant> ModalidadePorRastreamento(const QString& codigo) = 0;
};

// Keys of a numeric column: whole numbers as such, anything else as text
// (the database then judges it).
struct ChavesNumericas {
    QSet<qint64> numeros;
    QSet<QString> textos;
    void Insere(QStringView chave);
    bool isEmpty() const { return numeros.isEmpty() && textos.isEmpty(); }
};

// First reading of a file: notes every key asked for and finds nothing.
class ColetorDeChaves : public LocalizadorItens {
public:
    std::optional<ItemPagamento> Eletronico(const QString& marca, QStringView chave) override;
    std::optional<QVariant> Transferencia(QStringView chave) override;
    std::optional<QVariant> ModalidadePorRastreamento(const QString& codigo) override;

    const std::map<QString, ChavesNumericas>& ChavesEletronicas() const { return eletronicos_; }
    const ChavesNumericas& ChavesTransferencia() const { return transferencias_; }
    const QSet<QString>& CodigosRastreamento() const { return rastreamentos_; }

private:
    std::map<QString, ChavesNumericas> eletronicos_;  // by marker
    ChavesNumericas* ultimas_ = nullptr;              // those of the last marker asked
    QString ultimaMarca_;
    ChavesNumericas transferencias_;
    QSet<QString> rastreamentos_;
};

// Values found by a numeric key, looked up as the key was written.
template <class Valor>
class PorChaveNumerica {
public:
    // The first value of a key stays.
    void Insere(qint64 numero, Valor valor) { InsereNovo(numeros_, numero, std::move(valor)); }
    void Insere(const QString& texto, Valor valor) { InsereNovo(textos_, texto, std::move(valor)); }
    void Reserva(qsizetype quantos) { numeros_.reserve(quantos); }
    std::optional<Valor> Procura(QStringView chave) const;

private:
    template <class Chave>
    static void InsereNovo(QHash<Chave, Valor>& hash, const Chave& chave, Valor valor)
    {
        const qsizetype antes = hash.size();
        auto& lugar = hash[chave];
        if (hash.size() != antes)
            lugar = std::move(valor);
    }

    QHash<qint64, Valor> numeros_;
    QHash<QString, Valor> textos_;
};

// Second reading: every key the first one noted, looked up with one query per
// table, so that a long file costs a few statements instead of one per line.
class ItensCarregados : public LocalizadorItens {
public:
    ItensCarregados(platform::db::Database& banco, const ColetorDeChaves& chaves);

    std::optional<ItemPagamento> Eletronico(const QString& marca, QStringView chave) override;
    std::optional<QVariant> Transferencia(QStringView chave) override;
    std::optional<QVariant> ModalidadePorRastreamento(const QString& codigo) override;

private:
    std::map<QString, PorChaveNumerica<ItemPagamento>> eletronicos_;  // by marker
    const PorChaveNumerica<ItemPagamento>* ultimos_ = nullptr;         // those of the last marker asked
    QString ultimaMarca_;
    PorChaveNumerica<QVariant> transferencias_;
    QHash<QString, QVariant> rastreamentos_;
};

// The whole number 1 to 18 digits (leading zeros aside) spell; none otherwise.
std::optional<qint64> NumeroDaChave(QStringView chave);

// PostgreSQL array literals: texts each quoted, whole numbers as they are.
QByteArray LiteralArrayTexto(const QSet<QString>& elementos);
QByteArray LiteralArrayNumeros(const QSet<qint64>& elementos);

template <class Valor>
std::optional<Valor> PorChaveNumerica<Valor>::Procura(QStringView chave) const
{
    if (const auto numero = NumeroDaChave(chave)) {
        const auto it = numeros_.constFind(*numero);
        if (it == numeros_.cend())
            return std::nullopt;
        return *it;
    }
    const auto it = textos_.constFind(chave.toString());
    if (it == textos_.cend())
        return std::nullopt;
    return *it;
}

}  // namespace korva::retorno
