-- The trip documents: the CT-e's kind, emission and subcontracting, the
-- trip's subcontracting and the company's service-contract model.
ALTER TABLE korva_fis.cte ADD COLUMN tipo_cte numeric(1);
ALTER TABLE korva_fis.cte ADD COLUMN forma_emissao numeric(1);
ALTER TABLE korva_fis.cte ADD COLUMN subcontratado_id_entidade numeric;
ALTER TABLE korva_fis.cte ADD COLUMN id_cte_substituido numeric;
ALTER TABLE korva_fis.cte_viagem ADD COLUMN subcontratacao numeric(1);
ALTER TABLE korva_ven.parametros ADD COLUMN id_modelo_documento_contrato numeric;
CREATE TABLE korva_ven.documentos_transportadora (
    id_documentos_transportadora  numeric PRIMARY KEY,
    codigo_empresa                numeric NOT NULL,
    id_entidade                   numeric NOT NULL,
    id_modelo_documento           numeric NOT NULL
);
