-- Price tables. A table may take its base prices from another (its base table).
CREATE TABLE korva_ven.tabela_preco (
    sequencial_tabela_preco       numeric PRIMARY KEY,
    numero_tabela                 numeric NOT NULL,
    descricao                     varchar(100),
    codigo_empresa                numeric,
    cancelado                     numeric(1) DEFAULT 0,
    -- 'CA' carteira, 'CO' cobrança, ...: such tables are priced at the cash condition
    tipo_preco                    varchar(2),
    sequencial_tabela_preco_base  numeric
);

CREATE INDEX tabela_preco_numero ON korva_ven.tabela_preco (numero_tabela);
