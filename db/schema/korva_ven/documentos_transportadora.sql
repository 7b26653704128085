-- Declaration models a company prints for the CT-e taken by an entity.
CREATE TABLE korva_ven.documentos_transportadora (
    id_documentos_transportadora  numeric PRIMARY KEY,
    codigo_empresa                numeric NOT NULL,
    id_entidade                   numeric NOT NULL,
    id_modelo_documento           numeric NOT NULL
);
