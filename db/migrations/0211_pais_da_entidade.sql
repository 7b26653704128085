-- The country of a business entity (KORVA_FIS.PAIS by its ID_PAIS): a
-- supplier's country sets the plate mask of an incoming invoice.

ALTER TABLE korva_ven.entidade
    ADD COLUMN id_pais numeric;
