-- Collection portfolios of a bank, as the boletos print them.
CREATE TABLE korva_fin.carteira (
    codigo_carteira     numeric PRIMARY KEY,
    descricao           varchar(60),
    carteira_impressao  varchar(10),
    especie_boleto      varchar(5),
    -- 0 or empty: without registration at the bank.
    tipo_cobranca       numeric(1),
    dias_protesto       numeric
);
