-- The fields an expedition layout may take.
CREATE OR REPLACE VIEW korva_ven.v_exp_expedicao_campos_disp AS
    SELECT campo, descricao, permite_edicao
      FROM korva_ven.exp_expedicao_campos;

GRANT SELECT ON korva_ven.v_exp_expedicao_campos_disp TO korva_user;
