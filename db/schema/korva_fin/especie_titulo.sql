-- Species of titles (duplicate, bill, receipt, ...).
CREATE TABLE korva_fin.especie_titulo (
    sequencial_especie_titulo  numeric PRIMARY KEY,
    codigo_especie             varchar(5) NOT NULL,
    descricao                  varchar(60),
    -- 1: titles of the species need financial approval.
    necessita_aprovacao        numeric(1),
    -- 1: the title's cost distribution must add up to its value.
    obrigatorio_rateio_custo_pagar  numeric(1) DEFAULT 0,
    -- The kind of approval level that approves its titles.
    id_tipo_alcada             numeric
);

CREATE UNIQUE INDEX especie_titulo_codigo ON korva_fin.especie_titulo (codigo_especie);
