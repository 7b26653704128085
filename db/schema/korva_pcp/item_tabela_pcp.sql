-- Products a production table takes in.
CREATE TABLE korva_pcp.item_tabela_pcp (
    id_item_tabela_pcp  numeric PRIMARY KEY,
    id_tabela_pcp       numeric NOT NULL,
    sequencial_produto  numeric,
    sif                 varchar(20)
);

CREATE INDEX item_tabela_pcp_tabela ON korva_pcp.item_tabela_pcp (id_tabela_pcp);
