-- Pre-printed invoice layouts: the report template (XML text of the layout
-- format, docs/LAYOUTS_NOTA_FISCAL.md) drawn for a description; empty until
-- the designer saves one. Written only by src/printing/layouts/LayoutsNotaFiscal.
CREATE TABLE korva_fis.layout_nota_fiscal (
    id_layout_nota_fiscal  numeric PRIMARY KEY,
    descricao              varchar(40) NOT NULL,
    layout                 bytea
);

CREATE SEQUENCE korva_fis.sq_layout_nota_fiscal;
