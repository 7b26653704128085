-- Due dates released below the minimum term, per title payable and releasing
-- user (read by the stand-in of pkg_titulo_pagar.liberacaovencimentopagar).
CREATE TABLE korva_fin.liberacao_vencimento_pagar (
    codigo_empresa     numeric NOT NULL,
    codigo_fornecedor  numeric NOT NULL,
    numero_titulo      varchar(30) NOT NULL,
    usuario_liberado   varchar(60) NOT NULL,
    data_vencimento    date NOT NULL
);
