-- Rural properties as the sales side sees them.
CREATE OR REPLACE VIEW korva_ven.v_propriedade_rural AS
    SELECT id_propriedade_rural, descricao, cep, id_entidade, inscricao_produtor, endereco
      FROM korva_pec.propriedade_rural;
