-- Approval workflow groups by base table (1 = incoming invoices).
CREATE TABLE korva_ger.grupo_workflow (
    id_grupo_workflow  numeric PRIMARY KEY,
    id_tabela_base     numeric,
    ativo              numeric(1)
);
