-- Accounts a referencing invoice may distribute to: the stock-expense account of its items' groups.
CREATE TABLE korva_mat.grupo_conta_contabil (
    codigo_empresa         numeric NOT NULL,
    codigo_familia         numeric NOT NULL,
    codigo_grupo           numeric NOT NULL,
    conta_despesa_estoque  numeric,
    PRIMARY KEY (codigo_empresa, codigo_familia, codigo_grupo)
);

-- The account lookup lists active accounts by their place in the chart.
ALTER TABLE korva_fis.conta_contabil ADD COLUMN classificacao varchar(40);
ALTER TABLE korva_fis.conta_contabil ADD COLUMN ativa numeric(1) DEFAULT 1;
